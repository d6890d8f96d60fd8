// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sun path diagram: the dome seen obliquely, with the selected day's path or the year view of
// 27 weekly paths, and in shadow mode the stick, the sun at the chosen hour and the stick's shadow.

#include <string_view>

#include "diagram/canvas/Canvas.h"
#include "state/DiagramReport.h"
#include "state/State.h"

namespace orvanta {

// Clears the canvas and draws the whole diagram from the State record. latitudeText and dateText
// are the captions of Label1 ("Lat: 23.45° S") and Label4 ("Jun 22"), UTF-8. The one-day view
// draws the samples as they stand; the year view runs DayHours for each of its dates and once
// more for the selected date at the end, so that afterwards the State holds the selected day.
// Writes palette, penColour, angle, sampleIndex and currentHour; the year view also curveIndex,
// month, day and the day values. Returns what it drew of the labelled dates and the shadow, for
// the picture's description.
DiagramReport DrawDiagram(State& s, Canvas& c, std::string_view latitudeText, std::string_view dateText);

} // namespace orvanta
