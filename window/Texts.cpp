// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/Texts.h"

#include "state/Format.h"
#include "window/SpokenTexts.h"

namespace orvanta {

// Formats State values as captions and table cells and keeps nothing between calls. The latitude
// and the month's name come from the spoken texts, so labels and speech use the same wording. The
// three cell functions differ only in array and pattern and share one bounds check.
std::string LatitudeText(const State& s, Single latitude) { return "Lat: " + LatitudeValueText(s, latitude); }

std::string DateText(const State& s) { return MonthValueText(s, s.month) + FormatPattern(s.day, " 0"); }

std::string ShadowHourText(Integer shadowHour) { return FormatPattern(shadowHour, "0 ") + "h"; }

std::string HeadingText(std::string_view latitudeCaption, std::string_view dateCaption)
{
    return std::string(latitudeCaption) + "     " + std::string(dateCaption);
}

std::string DeclinationText(const State& s)
{
    return "Solar declination = " + FormatPattern(s.declination, "0.00") + s.degreeSign;
}

namespace {
    std::string Cell(const std::array<Single, 25>& samples, int k, std::string_view pattern)
    {
        // Indexes 0 to 24 are accepted, even past the day's last sample, so a caller wanting an
        // empty cell must pass one outside the array, as UpdateTable does with noSample.
        if (k < 0 || k >= static_cast<int>(samples.size()))
            return {};
        return FormatPattern(samples[k], pattern);
    }
} // namespace

std::string HourCell(const State& s, int k) { return Cell(s.sampleHour, k, "0.00  "); }
std::string AzimuthCell(const State& s, int k) { return Cell(s.sampleAzimuth, k, "0.0  "); }
std::string AltitudeCell(const State& s, int k) { return Cell(s.sampleAltitude, k, "0.0  "); }

} // namespace orvanta
