// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a drawing of the diagram leaves for those who describe it (the picture's description for
// screen readers), so that they speak of what it drew instead of working it out again.

#include <array>
#include <optional>

#include "state/Types.h"

namespace orvanta {

struct DiagramReport {
    // The year view: the sunrise and sunset hours that each labelled date's path was drawn with,
    // by curve index (1, 14 and 27; the others stay 0).
    struct Times {
        Single sunrise = 0;
        Single sunset = 0;
    };
    std::array<Times, 28> labelled {};

    // Shadow mode: the sample the sun is drawn at (none when the shadow hour is not one of the
    // day's whole hours of daylight), and whether the shadow was cut short at the dome's rim.
    std::optional<Integer> shadowSample;
    bool shadowToTheRim = false;
};

} // namespace orvanta
