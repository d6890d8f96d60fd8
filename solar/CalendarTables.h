// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calendar of a common year, the declination of every day and the 27 dates of the year view.

#include "state/State.h"

namespace orvanta {

// Copies the built-in tables into the State record.
void FillTables(State& s);

} // namespace orvanta
