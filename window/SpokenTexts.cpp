// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/SpokenTexts.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "diagram/DrawDiagram.h"
#include "solar/DayHours.h"
#include "state/Format.h"
#include "window/Texts.h"

namespace orvanta {

using diagram::TimeText;

namespace {

// Puts the State into words for the bars' values, the table rows and the diagram.
// DiagramDescription chooses between the year's text and one day's, and the latter adds the shadow
// sentence when the shadow is on. The one-day and row texts read the sample arrays as they stand,
// so the day's hours must be worked out first. The year's text works them out itself, date by
// date, on a copy of the State.
bool IsSample(const State& s, int k) { return k >= 0 && k < static_cast<int>(s.sampleHour.size()); }

std::string TenthsOfDegree(const State& s, double degrees)
{
    return FormatPattern(degrees, "0.0") + s.degreeSign;
}

// The eight points of the compass, clockwise from north.
constexpr const char* compassPoints[]
    = { "north", "north-east", "east", "south-east", "south", "south-west", "west", "north-west" };

std::string CompassPoint(double azimuth)
{
    // Adding half a sector centres each point on its direction: 100 gives 122.5 / 45 = 2.7, sector
    // 2, east; 350 gives 8.3, sector 8, which wraps to north.
    const auto sector = static_cast<int>(std::floor((azimuth + 22.5) / 45));
    // The remainder of a negative number is negative in C++, so 8 is added before the second
    // remainder: -30 gives sector -1, then 7, north-west.
    return compassPoints[((sector % 8) + 8) % 8];
}

// The sun at the shadow hour and the stick's shadow, as the drawing places them: only a sample
// strictly between sunrise and sunset whose hour is the shadow hour has a sun and a shadow, and
// the shadow is drawn no longer than the dome's radius.
std::string ShadowSentence(const State& s)
{
    const std::string hour = FormatPattern(s.shadowHour, "0") + ":00";
    int k = -1;
    // The first and last samples are left out because they are the sunrise and the sunset
    // themselves.
    for (int i = 1; i <= s.lastSampleIndex - 1; ++i) {
        if (s.sampleHour[i] == static_cast<Single>(s.shadowHour))
            k = i;
    }
    if (k < 0)
        return "At " + hour + " the sun is not above the horizon: no shadow.";
    // The tangent needs radians. Its inverse is the shadow's length in sticks: 1.0 at an altitude
    // of 45 degrees, 1.7 at 30.
    const double h = s.sampleAltitude[k] * s.degToRad;
    // The shadow points away from the sun: a sun at 270 gives 450, brought back to 90, so east.
    const double away = std::fmod(s.sampleAzimuth[k] + 180.0, 360.0);
    std::string text = "At " + hour + " the sun stands at azimuth " + TenthsOfDegree(s, s.sampleAzimuth[k])
        + ", altitude " + TenthsOfDegree(s, s.sampleAltitude[k]) + "; the stick's shadow points "
        + CompassPoint(away) + " and is " + FormatPattern(1 / std::tan(h), "0.0")
        + " times as long as the stick";
    // The same ratio, now times the stick's drawn height, is compared with the radius. The text
    // still gives the full length, not the shortened one.
    if (diagram::StickHeight(s) / std::tan(h) > s.domeRadius)
        text += ", longer than the dome's radius, so it is drawn only as far as the rim";
    return text + ".";
}

std::string OneDayDescription(const State& s)
{
    const auto first = s.sampleAltitude.begin();
    // The end is one past lastSampleIndex, so that sample counts and later array entries do not.
    // Between equal altitudes the earliest wins.
    const auto highest = std::max_element(first, first + s.lastSampleIndex + 1) - first;
    std::string text = "The sun's path on " + DateText(s) + " at latitude " + LatitudeValueText(s, s.latitude)
        + ": sunrise at " + TimeText(s.sunriseHour) + ", sunset at " + TimeText(s.sunsetHour)
        + ", highest at " + TimeText(s.sampleHour[highest]) + ", at an altitude of "
        + TenthsOfDegree(s, s.sampleAltitude[highest]) + ".";
    if (s.shadowOn == 1)
        text.append(" ").append(ShadowSentence(s));
    return text;
}

std::string YearDescription(const State& s)
{
    State day = s; // DayHours writes the day values; the caller's State stays as it is
    // Besides returning the text, this moves the copy to the curve's date; the loop below calls it
    // for that effect alone, before DayHours.
    const auto showDate = [&](Integer curve) {
        day.month = s.curveMonth[curve];
        day.day = s.curveDay[curve];
        return DateText(day);
    };
    std::string text = "The sun's paths at latitude " + LatitudeValueText(s, s.latitude)
        + " on 27 dates about a week apart, from " + showDate(1) + " to " + showDate(27) + ".";

    // The labelled dates in the order of the year, with the times their labels show.
    auto labels = std::to_array(diagram::dateLabels);
    // The sort works on a copy of the label table, so the order the drawing uses is not disturbed.
    std::sort(labels.begin(), labels.end(), [](const auto& a, const auto& b) { return a.curve < b.curve; });
    const char* separator = " ";
    for (const diagram::DateLabel& label : labels) {
        showDate(label.curve);
        day.suppressUpdate = 1; // the hours are enough
        DayHours(day);
        // A label with an empty first line stands for one date; otherwise both lines are joined
        // with "and".
        const std::string dates
            = *label.firstLine ? std::string(label.firstLine) + " and " + label.secondLine : label.secondLine;
        // A label's fixed sunset text takes the place of the calculated time, so that the
        // description agrees with the drawing.
        text += separator + dates + ": sunrise " + TimeText(day.sunriseHour) + ", sunset "
            + (label.fixedSunset ? std::string(label.fixedSunset) : TimeText(day.sunsetHour));
        separator = "; ";
    }
    return text + ".";
}

} // namespace

std::string LatitudeValueText(const State& s, Single latitude)
{
    // The sign becomes a letter and the number loses it; latitude 0 gets no letter.
    const char* hemisphere = latitude > 0 ? " N" : latitude < 0 ? " S" : "";
    return FormatPattern(std::fabs(latitude), "0.00") + s.degreeSign + hemisphere;
}

std::string DegreesText(const State& s, Integer degrees)
{
    return FormatPattern(degrees, "0") + s.degreeSign;
}

std::string MonthValueText(const State& s, Integer month)
{
    // Months count from 1. Anything outside 1 to 12 gives an empty text instead of reading the
    // array.
    return month >= 1 && month <= 12 ? s.monthName[month] : std::string {};
}

std::string FirstRowText(const State& s, int k)
{
    // The limit is the day's last sample, not the array's end, so entries beyond the day are not
    // spoken.
    if (k < 0 || k > s.lastSampleIndex)
        return {};
    return FormatPattern(s.sampleHour[k], "0.00") + " h";
}

std::string RowName(const State& s, int k)
{
    // This tests only the array's bounds; UpdateTable passes noSample for the rows past the day's
    // last sample, and those become empty rows.
    if (!IsSample(s, k))
        return "empty row";
    return FormatPattern(s.sampleHour[k], "0.00") + " h, azimuth " + TenthsOfDegree(s, s.sampleAzimuth[k])
        + ", altitude " + TenthsOfDegree(s, s.sampleAltitude[k]);
}

std::string DiagramDescription(const State& s)
{
    return s.diagramMode == 12 ? YearDescription(s) : OneDayDescription(s);
}

} // namespace orvanta
