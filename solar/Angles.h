// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Angle constants and the inverse trigonometric functions of the solar model.

#include "state/State.h"

namespace orvanta {

// pi, degToRad, radToDeg and degreeSign, set once at start-up before anything else runs.
void SetConstants(State& s);

// Arc cosine and arc sine, Single radians. The argument is clamped into [-1, 1] in place (a value
// that is not a number becomes -1), so the caller's variable keeps the clamped value.
Single ArcCos(const State& s, Single& x);
Single ArcSen(const State& s, Single& x);

} // namespace orvanta
