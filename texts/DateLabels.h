// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The year view's date labels, which the drawing prints beneath the disc and the description
// speaks: the curve whose sunrise each stands by, its two date lines, and the equinoxes' sunset,
// which reads "18:00" whatever the latitude (nullptr: the curve's own sunset time). In the order
// they are drawn.

#include "state/Types.h"

namespace orvanta {

struct DateLabel {
    Integer curve;
    const char* firstLine;
    const char* secondLine;
    const char* fixedSunset;
};

inline constexpr DateLabel dateLabels[] = {
    { 27, "", "Dec 22", nullptr },
    { 1, "", "Jun 22", nullptr },
    { 14, "Mar 21", "Sep 23", "18:00" },
};

} // namespace orvanta
