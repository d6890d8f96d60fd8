// SPDX-License-Identifier: GPL-3.0-or-later
// The slider inside a ScrollBar cannot be set past the layer: the bar's numbers are Min, Max and
// Value. The call that sets a QScrollBar's slider does not compile on a ScrollBar; this file builds
// only while that holds (tests/CMakeLists.txt builds it).
#include "window/controls/ScrollBar.h"

template <typename Bar>
concept SetsItsSlider = requires(Bar& bar)
{
    bar.setValue(3);
};

static_assert(SetsItsSlider<QScrollBar>, "the probe's call is the one that sets a QScrollBar's slider");
static_assert(!SetsItsSlider<orvanta::ScrollBar>, "a ScrollBar's slider can be set past the layer");
