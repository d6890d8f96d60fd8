// SPDX-License-Identifier: GPL-3.0-or-later
// Setting the slider inside a ScrollBar past the layer must not build: the bar's numbers are Min,
// Max and Value (tests/CMakeLists.txt builds this and expects the compiler to refuse).
#include "window/controls/ScrollBar.h"

void SetPastTheLayer(orvanta::ScrollBar& bar) { bar.setValue(3); }
