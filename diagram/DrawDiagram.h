// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sun path diagram: the dome seen obliquely, with the selected day's path or the year view of
// 27 weekly paths, and in shadow mode the stick, the sun at the chosen hour and the stick's shadow.

#include <string>
#include <string_view>

#include "diagram/canvas/Canvas.h"
#include "state/State.h"

namespace orvanta {

// Clears the canvas and draws the whole diagram from the State record. latitudeText and dateText
// are the captions of Label1 ("Lat: 23.45° S") and Label4 ("Jun 22"), UTF-8. The one-day view
// draws the samples as they stand; the year view runs DayHours for each of its dates and once
// more for the selected date at the end, so that afterwards the State holds the selected day.
// Writes palette, penColour, angle, sampleIndex and currentHour; the year view also curveIndex,
// month, day and the day values.
void DrawDiagram(State& s, Canvas& c, std::string_view latitudeText, std::string_view dateText);

namespace diagram {

// The height of the shadow stick in whole twips: a fifth of the dome's radius, snapped to whole
// vertical pixels. The shadow is drawn no longer than the radius.
Integer StickHeight(const State& s);

// A time of day in solar hours as hours and whole minutes: 5.75 is "5:45".
std::string TimeText(Single hours);

// The year view's date labels, in the order they are drawn: the curve whose sunrise each stands
// by, its two date lines, and the equinoxes' sunset, which reads "18:00" whatever the latitude
// (nullptr: the curve's own sunset time).
struct DateLabel {
    Integer curve;
    const char* firstLine;
    const char* secondLine;
    const char* fixedSunset;
};
inline constexpr DateLabel dateLabels[] = {
    { 27, "", "Dec 22", nullptr },
    { 1, "", "Jun 22", nullptr },
    { 14, "Mar 21", "Sep 23", "18:00" },
};

} // namespace diagram

} // namespace orvanta
