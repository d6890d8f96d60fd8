// SPDX-License-Identifier: GPL-3.0-or-later
#include "solar/DayHours.h"

#include <charconv>
#include <cmath>
#include <string>

#include "solar/Angles.h"
#include "state/Format.h"
#include "state/Numeric.h"

namespace orvanta {

namespace {

// The hour rounded to hundredths exactly as the table prints it: formatted with "0.00" and read
// back. from_chars ignores the locale, so a comma locale cannot cut "6.72" to 6.
Single RoundToHundredths(Single hour)
{
    const std::string text = FormatPattern(hour, "0.00");
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return static_cast<Single>(value);
}

} // namespace

void DayHours(State& s)
{
    // 1-2. The day of the year and its declination.
    s.dayOfYear = static_cast<Integer>(s.daysBeforeMonth[s.month] + s.day);
    s.declination = s.dailyDeclination[s.dayOfYear];

    // 3-4. The sunset hour angle from its cosine, kept as a Single. ArcCos clamps c, so a polar
    // day or night still gives a finite day length.
    Single c = static_cast<Single>(-std::tan(s.latitude * s.degToRad) * std::tan(s.declination * s.degToRad));
    const Single sunsetAngle = ArcCos(s, c); // radians

    // 5-7. Day length in hours at 15 degrees of hour angle per hour. Sunrise is rounded to
    // hundredths before the whole hours are chosen, so the table shows exactly the stored value
    // and no hour is listed twice; sunset mirrors it about noon.
    const double dayLength = 2.0 * sunsetAngle * s.radToDeg / 15;
    s.sunriseHour = RoundToHundredths(static_cast<Single>(12 - dayLength * 0.5));
    s.sunsetHour = 24 - s.sunriseHour;

    // 8-10. Sunrise, then every whole hour up to and including sunset. lastHour starts just below
    // firstHour so that a day without whole hours leaves no stale value behind.
    s.firstHour = static_cast<Integer>(HourFloor(s.sunriseHour) + 1);
    s.lastHour = static_cast<Integer>(s.firstHour - 1);
    s.sampleIndex = 0;
    s.lastSampleIndex = 0;
    s.sampleHour[0] = s.sunriseHour;
    for (Integer h = s.firstHour; h <= s.sunsetHour; ++h) {
        ++s.sampleIndex;
        s.lastSampleIndex = s.sampleIndex;
        s.sampleHour[s.sampleIndex] = h;
        s.lastHour = h;
    }

    // 11. Sunset closes the list unless it fell on the last whole hour. A polar night (sunrise and
    // sunset both 12.00) has no whole hour at all: sunrise and sunset are then its two samples.
    if (s.lastHour < s.sunsetHour || s.sampleIndex == 0) {
        ++s.sampleIndex;
        s.lastSampleIndex = s.sampleIndex;
        s.sampleHour[s.sampleIndex] = s.sunsetHour;
    }

    // 12. A caller that needs only the hours sets suppressUpdate; the flag is one-shot.
    if (s.suppressUpdate != 1)
        CoordSol(s);
    s.suppressUpdate = 0;
}

} // namespace orvanta
