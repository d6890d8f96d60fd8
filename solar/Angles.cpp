// SPDX-License-Identifier: GPL-3.0-or-later
#include "solar/Angles.h"

#include <cmath>

namespace orvanta {

void SetConstants(State& s)
{
    s.pi = 4 * std::atan(1.0);
    s.degToRad = s.pi / 180;
    s.radToDeg = 180 / s.pi;
    s.degreeSign = "\u00B0"; // UTF-8 bytes C2 B0, so every text built with it stays valid UTF-8
}

namespace {

// Rounding may push a cosine or sine slightly outside [-1, 1]; the caller's variable takes the
// clamped value. Written as "not at least -1" so that a value that is not a number becomes -1.
void Clamp(Single& x)
{
    if (!(x >= -1))
        x = -1;
    if (x > 1)
        x = 1;
}

} // namespace

Single ArcCos(const State& s, Single& x)
{
    Clamp(x);
    // The exact values are answered directly: the general formula divides by zero at -1 and 1.
    if (x == 0) // negative zero included
        return static_cast<Single>(s.pi / 2);
    if (x == -1)
        return static_cast<Single>(s.pi);
    if (x == 1)
        return 0;
    const double v = x;
    return static_cast<Single>(std::atan(-v / std::sqrt(1 - v * v)) + s.pi / 2);
}

Single ArcSen(const State& s, Single& x)
{
    Clamp(x);
    if (x == 1)
        return static_cast<Single>(s.pi / 2);
    if (x == 0) // negative zero included
        return 0;
    if (x == -1)
        return static_cast<Single>(-s.pi / 2);
    const double v = x;
    return static_cast<Single>(std::atan(v / std::sqrt(1 - v * v)));
}

} // namespace orvanta
