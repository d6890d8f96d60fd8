// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A day's sunrise, sunset and sample hours, and the sun's position at each sample.

#include "state/State.h"

namespace orvanta {

// From latitude, month and day: dayOfYear, declination, sunrise, sunset and the sample hours;
// then CoordSol unless suppressUpdate is 1. Leaves suppressUpdate at 0.
void DayHours(State& s);

// Altitude and azimuth of samples 0..lastSampleIndex.
void CoordSol(State& s);

} // namespace orvanta
