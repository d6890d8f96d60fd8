// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <sstream>

#include <gtest/gtest.h>

#include "SolarFixture.h"

namespace orvanta::test {
namespace {

// Builds the text of a fault; only called when one is found, so the sweep stays quick.
template <typename... Parts> std::string Fault(const Parts&... parts)
{
    std::ostringstream text;
    (text << ... << parts);
    return text.str();
}

// What every day must satisfy, checked for one computed day; returns the first fault, or an
// empty text.
std::string FirstFault(const State& s)
{
    const int last = s.lastSampleIndex;
    if (last < 4 || last > 22)
        return Fault(last + 1, " samples, expected 5 to 23");
    if (s.suppressUpdate != 0)
        return Fault("suppressUpdate ", s.suppressUpdate, " on return");
    if (s.sampleHour[0] != s.sunriseHour || s.sampleHour[last] != s.sunsetHour)
        return Fault("first and last samples are not sunrise and sunset");
    if (s.sunriseHour + s.sunsetHour != 24.0f)
        return Fault("sunrise ", s.sunriseHour, " + sunset ", s.sunsetHour, " is not 24");
    if (std::fabs(s.sunriseHour * 100.0 - std::round(s.sunriseHour * 100.0)) > 1e-3)
        return Fault("sunrise ", s.sunriseHour, " is not a whole number of hundredths");

    for (int k = 0; k <= last; ++k) {
        const Single hour = s.sampleHour[k];
        if (k > 0 && !(hour > s.sampleHour[k - 1]))
            return Fault("hour ", hour, " after ", s.sampleHour[k - 1]);
        if (k > 0 && k < last && hour != std::floor(hour))
            return Fault("sample ", k, " at ", hour, " is not a whole hour");
        if (!(s.sampleAzimuth[k] >= 0 && s.sampleAzimuth[k] <= 360))
            return Fault("azimuth ", s.sampleAzimuth[k], " at ", hour);
        if (k > 0 && k < last && !(s.sampleAltitude[k] > -1e-3f))
            return Fault("whole hour ", hour, " below the horizon: ", s.sampleAltitude[k]);
        if ((k == 0 || k == last) && !(std::fabs(s.sampleAltitude[k]) < 0.1f))
            return Fault("sunrise or sunset ", hour, " off the horizon: ", s.sampleAltitude[k]);

        // The morning sample k and the afternoon sample last - k mirror each other about noon.
        // They are not bit-equal: the single-precision hour angles of the two differ in
        // their last bits.
        const int mirror = last - k;
        if (mirror <= k)
            continue;
        if (hour + s.sampleHour[mirror] != 24.0f)
            return Fault("hours ", hour, " and ", s.sampleHour[mirror], " do not mirror");
        if (std::fabs(double { s.sampleAltitude[k] } - s.sampleAltitude[mirror]) > 1e-4)
            return Fault("altitudes ", s.sampleAltitude[k], " and ", s.sampleAltitude[mirror], " at ", hour);
        if (std::fabs(double { s.sampleAzimuth[k] } + s.sampleAzimuth[mirror] - 360) > 1e-4)
            return Fault("azimuths ", s.sampleAzimuth[k], " and ", s.sampleAzimuth[mirror], " at ", hour);
    }
    return {};
}

// Every latitude the bar can hold (hundredths of a degree) on every day of the year.
TEST(Sweep, EveryLatitudeOnEveryDayGivesAConsistentSunPath)
{
    State s = ReadyState();
    long days = 0, faults = 0;
    for (int hundredths = -6500; hundredths <= 6500; ++hundredths) {
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= s.daysInMonth[month]; ++day) {
                // Every third day only the hours, as the day bar asks; its coordinates follow.
                const bool hoursOnly = days % 3 == 0;
                s.suppressUpdate = static_cast<Integer>(hoursOnly);
                ComputeDay(s, LatitudeOf(hundredths), month, day);
                if (hoursOnly)
                    CoordSol(s);
                ++days;
                const std::string fault = FirstFault(s);
                if (!fault.empty() && ++faults <= 20)
                    ADD_FAILURE() << "latitude " << hundredths / 100.0 << ", " << s.monthName[month] << " "
                                  << day << " (day " << s.dayOfYear << "): " << fault;
            }
        }
    }
    EXPECT_EQ(days, 13001L * 365);
    EXPECT_EQ(faults, 0);
}

} // namespace
} // namespace orvanta::test
