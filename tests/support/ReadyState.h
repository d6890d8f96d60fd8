// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A State record ready for the solar model: its constants and tables, as start-up sets them before
// anything else runs. Tests and benchmarks build every other State from this one.

#include "solar/Solar.h"

namespace orvanta::test {

inline State ReadyState()
{
    State s;
    SetConstants(s);
    FillTables(s);
    return s;
}

// The State of one day at that latitude, computed as the window computes it: hours and coordinates.
inline State DayOf(Single latitude, Integer month, Integer day)
{
    State s = ReadyState();
    s.latitude = latitude;
    s.month = month;
    s.day = day;
    DayHours(s);
    return s;
}

} // namespace orvanta::test
