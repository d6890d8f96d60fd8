// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/Texts.h"

#include <cmath>

#include "state/Format.h"
#include "state/Numeric.h"

namespace orvanta {

std::string HourNumber(Single hour) { return FormatPattern(hour, "0.00"); }

std::string AngleNumber(Single degrees) { return FormatPattern(degrees, "0.0"); }

std::string TimeText(Single hours)
{
    // The fraction left after the whole hour becomes the minutes: 13.25 gives 13 and 0.25 * 60 =
    // 15, so "13:15".
    const Integer h = HourFloor(hours);
    const Single minutes = (hours - h) * 60;
    return FormatPattern(h, "0") + ":" + FormatPattern(minutes, "00");
}

std::string ShadowTimeText(Integer shadowHour) { return FormatPattern(shadowHour, "0") + ":00"; }

// The sign is dropped because Hemisphere carries it; without that letter, 10 degrees north and 10
// degrees south would read alike.
std::string LatitudeSize(Single latitude) { return FormatPattern(std::fabs(latitude), "0.00"); }

std::string_view Hemisphere(Single latitude) { return latitude > 0 ? "N" : latitude < 0 ? "S" : ""; }

std::string LatitudeValueText(const State& s, Single latitude)
{
    const std::string_view hemisphere = Hemisphere(latitude);
    std::string text = LatitudeSize(latitude) + s.degreeSign;
    // On the equator the hemisphere is empty, and the blank is left out with it, so the text ends
    // at the degree sign.
    if (!hemisphere.empty())
        text.append(" ").append(hemisphere);
    return text;
}

std::string LatitudeText(const State& s, Single latitude) { return "Lat: " + LatitudeValueText(s, latitude); }

std::string MonthValueText(const State& s, Integer month)
{
    // The month number itself is the index into monthName, so the range test has to come first.
    return month >= 1 && month <= 12 ? s.monthName[month] : std::string {};
}

std::string DateText(const State& s) { return DateText(s, s.month, s.day); }

std::string DateText(const State& s, Integer month, Integer day)
{
    // The blank between month and day comes from the pattern " 0".
    return MonthValueText(s, month) + FormatPattern(day, " 0");
}

std::string ShadowHourText(Integer shadowHour) { return FormatPattern(shadowHour, "0 ") + "h"; }

std::string HeadingText(std::string_view latitudeCaption, std::string_view dateCaption)
{
    return std::string(latitudeCaption) + "     " + std::string(dateCaption);
}

std::string DeclinationText(const State& s)
{
    // Unlike a latitude, the declination keeps its sign, as no hemisphere letter follows it.
    return "Solar declination = " + FormatPattern(s.declination, "0.00") + s.degreeSign;
}

namespace {

// A cell of sample k, its number followed by the two blanks that align it.
template <typename Number> std::string Cell(const std::array<Single, 25>& samples, int k, Number number)
{
    // The limit is the array's 25 entries, 0 to 24, not the day's last sample: a later index
    // within the array still returns the number stored there.
    if (k < 0 || k >= static_cast<int>(samples.size()))
        return {};
    return number(samples[k]) + "  ";
}

} // namespace

std::string HourCell(const State& s, int k) { return Cell(s.sampleHour, k, HourNumber); }
std::string AzimuthCell(const State& s, int k) { return Cell(s.sampleAzimuth, k, AngleNumber); }
std::string AltitudeCell(const State& s, int k) { return Cell(s.sampleAltitude, k, AngleNumber); }

} // namespace orvanta
