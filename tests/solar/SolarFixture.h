// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared set-up for the solar model tests, beside the ready State of tests/support/ReadyState.h.

#include "solar/Solar.h"
#include "tests/support/ReadyState.h"

namespace orvanta::test {

// The latitude bar holds hundredths of a degree; the window stores value / 100 as a Single.
inline Single LatitudeOf(int hundredths) { return static_cast<Single>(hundredths / 100.0); }

// One day computed as the window computes it, hours and coordinates.
inline void ComputeDay(State& s, Single latitude, int month, int day)
{
    s.latitude = latitude;
    s.month = static_cast<Integer>(month);
    s.day = static_cast<Integer>(day);
    DayHours(s);
}

} // namespace orvanta::test
