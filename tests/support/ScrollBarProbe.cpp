// SPDX-License-Identifier: GPL-3.0-or-later
// The slider inside a ScrollBar cannot be set or read past the layer: the bar's numbers are Min,
// Max and Value (a mirrored bar's slider holds them negated). The calls that set and read a
// QScrollBar's slider do not compile on a ScrollBar; this file builds only while that holds
// (tests/CMakeLists.txt builds it).
#include "window/controls/ScrollBar.h"

template <typename Bar>
concept SetsItsSlider = requires(Bar& bar)
{
    bar.setValue(3);
};

template <typename Bar>
concept ReadsItsSlider = requires(const Bar& bar)
{
    bar.value();
};

static_assert(SetsItsSlider<QScrollBar>, "the probe's call is the one that sets a QScrollBar's slider");
static_assert(!SetsItsSlider<orvanta::ScrollBar>, "a ScrollBar's slider can be set past the layer");
static_assert(ReadsItsSlider<QScrollBar>, "the probe's call is the one that reads a QScrollBar's slider");
static_assert(
    !ReadsItsSlider<orvanta::ScrollBar>, "a ScrollBar's slider can be read past the layer, as if Value");
