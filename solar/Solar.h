// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The solar model: everything needed to compute a day's sun path from any C++ program.
//
//   orvanta::State s;
//   orvanta::SetConstants(s);
//   orvanta::FillTables(s);
//   s.latitude = -23.45f; s.month = 6; s.day = 22;
//   orvanta::DayHours(s);      // samples 0..s.lastSampleIndex: hour, azimuth, altitude
//
// No Qt: the model works on the State record alone.

#include "solar/Angles.h"
#include "solar/CalendarTables.h"
#include "solar/DayHours.h"
#include "state/State.h"
