// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Numeric conversions used throughout the program.

#include <cmath>
#include <cstdint>
#include <limits>

#include "state/Types.h"

namespace orvanta {

// Nearest whole number, ties to the even number, saturated at the type's limits.
template <typename Int> Int RoundToEven(double value)
{
    if (!(value == value))
        return 0;
    const double r = std::nearbyint(value); // the default rounding mode: ties to even
    if (r <= static_cast<double>(std::numeric_limits<Int>::min()))
        return std::numeric_limits<Int>::min();
    if (r >= static_cast<double>(std::numeric_limits<Int>::max()))
        return std::numeric_limits<Int>::max();
    return static_cast<Int>(r);
}

// Conversion of a floating value to Integer.
inline Integer ToInteger(double value) { return RoundToEven<Integer>(value); }

// The integer part of an hour: its floor.
inline Integer HourFloor(Single hour) { return static_cast<Integer>(std::floor(hour)); }

// A length in twips snapped to whole pixels of the given ratio.
inline Integer SnapToPixels(double twips, Integer twipsPerPixel)
{
    return static_cast<Integer>(ToInteger(twips / twipsPerPixel) * twipsPerPixel);
}

// A colour packed as red + 256 x green + 65536 x blue.
constexpr Double Rgb(int red, int green, int blue) { return red + 256.0 * green + 65536.0 * blue; }

} // namespace orvanta
