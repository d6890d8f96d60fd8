// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/SpokenTexts.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "state/Format.h"
#include "texts/DateLabels.h"
#include "texts/Texts.h"

namespace orvanta {

namespace {

// The limit is the length of the sample array, not the day's last sample, so an index past the end
// of the day can still pass.
bool IsSample(const State& s, int k) { return k >= 0 && k < static_cast<int>(s.sampleHour.size()); }

std::string TenthsOfDegree(const State& s, Single degrees) { return AngleNumber(degrees) + s.degreeSign; }

// The eight points of the compass, clockwise from north.
constexpr const char* compassPoints[]
    = { "north", "north-east", "east", "south-east", "south", "south-west", "west", "north-west" };

// Each point owns the 45 degrees centred on it, so half a sector is added before dividing: 146
// gives 168.5 / 45 = 3.7, sector 3, south-east.
std::string CompassPoint(double azimuth)
{
    const auto sector = static_cast<int>(std::floor((azimuth + 22.5) / 45));
    // Wraps every sector into 0..7. An azimuth of 350 gives sector 8 and so north; -30 gives -1
    // and then 7, north-west, where a single % would index before the array.
    return compassPoints[((sector % 8) + 8) % 8];
}

// The sun at the shadow hour and the stick's shadow, as the drawing placed them.
std::string ShadowSentence(const State& s, const DiagramReport& drawn)
{
    const std::string hour = ShadowTimeText(s.shadowHour);
    // This return must come before the index is read, since without a sample there is none.
    if (!drawn.shadowSample)
        return "At " + hour + " the sun is not above the horizon: no shadow.";
    const int k = *drawn.shadowSample;
    // The length of the shadow is 1 / tan(altitude) sticks, 1.0 at 45 degrees and about 1.7 at 30,
    // so the altitude must not be zero here.
    const double h = s.sampleAltitude[k] * s.degToRad;
    // The shadow falls opposite the sun: 326 + 180 = 506 wraps to 146.
    const double away = std::fmod(s.sampleAzimuth[k] + 180.0, 360.0);
    std::string text = "At " + hour + " the sun stands at azimuth " + TenthsOfDegree(s, s.sampleAzimuth[k])
        + ", altitude " + TenthsOfDegree(s, s.sampleAltitude[k]) + "; the stick's shadow points "
        + CompassPoint(away) + " and is " + FormatPattern(1 / std::tan(h), "0.0")
        + " times as long as the stick";
    if (drawn.shadowToTheRim)
        text += ", longer than the dome's radius, so it is drawn only as far as the rim";
    return text + ".";
}

std::string OneDayDescription(const State& s, const DiagramReport& drawn)
{
    const auto first = s.sampleAltitude.begin();
    // The sample at lastSampleIndex belongs to the day, hence the + 1 for the exclusive end; later
    // entries are ignored. Of equal altitudes the earliest wins.
    const auto highest = std::max_element(first, first + s.lastSampleIndex + 1) - first;
    std::string text = "The sun's path on " + DateText(s) + " at latitude " + LatitudeValueText(s, s.latitude)
        + ": sunrise at " + TimeText(s.sunriseHour) + ", sunset at " + TimeText(s.sunsetHour)
        + ", highest at " + TimeText(s.sampleHour[highest]) + ", at an altitude of "
        + TenthsOfDegree(s, s.sampleAltitude[highest]) + ".";
    if (s.shadowOn == 1)
        text.append(" ").append(ShadowSentence(s, drawn));
    return text;
}

std::string YearDescription(const State& s, const DiagramReport& drawn)
{
    const auto curveDate
        = [&s](Integer curve) { return DateText(s, s.curveMonth[curve], s.curveDay[curve]); };
    std::string text = "The sun's paths at latitude " + LatitudeValueText(s, s.latitude)
        + " on 27 dates about a week apart, from " + curveDate(1) + " to " + curveDate(27) + ".";

    // The labelled dates in the order of the year, with the times their labels show.
    auto labels = std::to_array(dateLabels);
    // Sorts a copy, because the shared table is constant and keeps the drawing order: curves 27,
    // 1, 14 become 1, 14, 27.
    std::sort(labels.begin(), labels.end(), [](const auto& a, const auto& b) { return a.curve < b.curve; });
    const char* separator = " ";
    for (const DateLabel& label : labels) {
        const DiagramReport::Times& times = drawn.labelled[label.curve];
        // An empty first line marks a label with a single date; otherwise both are joined, as in
        // "Mar 21 and Sep 23".
        const std::string dates
            = *label.firstLine ? std::string(label.firstLine) + " and " + label.secondLine : label.secondLine;
        text += separator + dates + ": sunrise " + TimeText(times.sunrise) + ", sunset "
            + (label.fixedSunset ? std::string(label.fixedSunset) : TimeText(times.sunset));
        separator = "; ";
    }
    return text + ".";
}

} // namespace

std::string DegreesText(const State& s, Integer degrees)
{
    return FormatPattern(degrees, "0") + s.degreeSign;
}

std::string FirstRowText(const State& s, int k)
{
    // Stricter than RowName: an index after the day's last sample gives nothing, even if the array
    // has an entry there.
    if (k < 0 || k > s.lastSampleIndex)
        return {};
    return HourNumber(s.sampleHour[k]) + " h";
}

std::string RowName(const State& s, int k)
{
    if (!IsSample(s, k))
        return "empty row";
    return HourNumber(s.sampleHour[k]) + " h, azimuth " + TenthsOfDegree(s, s.sampleAzimuth[k])
        + ", altitude " + TenthsOfDegree(s, s.sampleAltitude[k]);
}

std::string DiagramDescription(const State& s, const DiagramReport& drawn)
{
    // Mode 12 alone selects the year view; every other value gets the one-day text.
    return s.diagramMode == 12 ? YearDescription(s, drawn) : OneDayDescription(s, drawn);
}

} // namespace orvanta
