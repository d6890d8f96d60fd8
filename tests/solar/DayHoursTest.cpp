// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

#include "SolarFixture.h"
#include "state/Format.h"

namespace orvanta::test {
namespace {

struct DayCase {
    const char* name;
    Single latitude;
    int month, day;
    Single sunrise, sunset;
    int firstHour, lastHour, lastSampleIndex;
};

// Latitudes beyond 65 are never produced by the window; 70 N and 70 S on the June solstice
// give a polar day and a polar night.
const DayCase kDayCases[] = {
    { "equator at the June solstice", 0.0f, 6, 22, 6.00f, 18.00f, 7, 18, 12 },
    { "equator at the December solstice", 0.0f, 12, 22, 6.00f, 18.00f, 7, 18, 12 },
    { "equator on 1 March", 0.0f, 3, 1, 6.00f, 18.00f, 7, 18, 12 },
    { "65 N, the longest day", 65.0f, 6, 22, 1.44f, 22.56f, 2, 22, 22 },
    { "65 S, the shortest day", -65.0f, 6, 22, 10.56f, 13.44f, 11, 13, 4 },
    { "tropic of Capricorn in June", LatitudeOf(-2345), 6, 22, 6.72f, 17.28f, 7, 17, 12 },
    { "polar day", 70.0f, 6, 22, 0.00f, 24.00f, 1, 24, 24 },
    { "polar night", -70.0f, 6, 22, 12.00f, 12.00f, 13, 12, 1 },
};

// Sunrise, the whole hours firstHour..lastHour, then sunset unless it is the last whole hour
// (or, in a polar night, the day has no whole hour at all).
std::vector<Single> ExpectedHours(const DayCase& c)
{
    std::vector<Single> hours { c.sunrise };
    for (int h = c.firstHour; h <= c.lastHour; ++h)
        hours.push_back(static_cast<Single>(h));
    if (c.lastHour < c.sunset || c.firstHour > c.lastHour)
        hours.push_back(c.sunset);
    return hours;
}

TEST(DayHours, ListsSunriseTheWholeHoursAndSunset)
{
    State s = ReadyState();
    for (const DayCase& c : kDayCases) {
        SCOPED_TRACE(c.name);
        // A long day first, so that stale samples of the previous day would show.
        ComputeDay(s, 65.0f, 6, 22);
        ComputeDay(s, c.latitude, c.month, c.day);
        EXPECT_EQ(s.sunriseHour, c.sunrise);
        EXPECT_EQ(s.sunsetHour, c.sunset);
        EXPECT_EQ(s.firstHour, c.firstHour);
        EXPECT_EQ(s.lastHour, c.lastHour);
        EXPECT_EQ(s.lastSampleIndex, c.lastSampleIndex);
        EXPECT_EQ(s.sampleIndex, s.lastSampleIndex + 1) << "CoordSol ran over every sample";
        const std::vector<Single> expected = ExpectedHours(c);
        ASSERT_EQ(static_cast<int>(expected.size()), c.lastSampleIndex + 1);
        const std::vector<Single> hours(s.sampleHour.begin(), s.sampleHour.begin() + s.lastSampleIndex + 1);
        EXPECT_EQ(hours, expected);
    }
}

TEST(DayHours, PolarNightHasSunriseAndSunsetAtNoonAndTheirPosition)
{
    State s = ReadyState();
    ComputeDay(s, 65.0f, 6, 22);
    ComputeDay(s, -70.0f, 6, 22);
    ASSERT_EQ(s.lastSampleIndex, 1);
    for (int k = 0; k <= 1; ++k) {
        EXPECT_EQ(s.sampleHour[k], 12.0f);
        EXPECT_NEAR(s.sampleAltitude[k], -(70 - 90 + 23.45), 1e-4) << "the sun stays below the horizon";
        EXPECT_NEAR(s.sampleAzimuth[k], 0, 1e-4) << "due north at noon, south of the tropic";
    }
}

TEST(DayHours, PolarDayFillsAllTwentyFiveSamples)
{
    State s = ReadyState();
    ComputeDay(s, 70.0f, 6, 22);
    ASSERT_EQ(s.lastSampleIndex, 24);
    EXPECT_EQ(s.sampleHour[0], 0.0f);
    EXPECT_EQ(s.sampleHour[24], 24.0f);
    EXPECT_EQ(s.sampleAzimuth[24], 360.0f) << "due north again at midnight, after noon";
    EXPECT_NEAR(s.sampleAltitude[12], 90 - 70 + 23.45, 1e-4);
}

TEST(DayHours, DayOfYearAndDeclinationComeFromTheTables)
{
    struct {
        int month, day, dayOfYear;
        Single declination;
    } const cases[] = { { 1, 1, 1, -23.0678f }, { 3, 1, 60, -7.8603f }, { 6, 22, 173, 23.45f },
        { 9, 22, 265, 0.37831f }, { 12, 31, 365, -23.1576f } };
    State s = ReadyState();
    for (const auto& c : cases) {
        ComputeDay(s, 40.0f, c.month, c.day);
        EXPECT_EQ(s.dayOfYear, c.dayOfYear) << c.month << "/" << c.day;
        EXPECT_EQ(s.declination, c.declination) << c.month << "/" << c.day;
    }
}

// Days whose printed sunrise depends on the cosine c of the sunset hour angle being rounded to a
// Single before its arc cosine; kept in double, each would print one hundredth off.
TEST(DayHours, SunriseDigitsFollowTheSinglePrecisionCosine)
{
    struct {
        int latitude, month, day; // hundredths of a degree
        const char* sunrise;
    } const cases[] = { { -6013, 12, 11, "2.84" }, { -5936, 5, 3, "7.85" }, { -4842, 5, 2, "7.18" } };
    State s = ReadyState();
    for (const auto& c : cases) {
        ComputeDay(s, LatitudeOf(c.latitude), c.month, c.day);
        EXPECT_EQ(FormatPattern(s.sunriseHour, "0.00"), c.sunrise)
            << c.latitude << " on " << c.month << "/" << c.day;
    }
}

TEST(DayHours, SuppressUpdateSkipsTheCoordinatesOnceAndIsCleared)
{
    State s = ReadyState();
    ComputeDay(s, 65.0f, 6, 22);
    const auto azimuths = s.sampleAzimuth;
    const auto altitudes = s.sampleAltitude;

    s.suppressUpdate = 1;
    ComputeDay(s, -65.0f, 12, 22);
    EXPECT_EQ(s.suppressUpdate, 0);
    EXPECT_EQ(s.lastSampleIndex, 22) << "the hours are those of the new day";
    EXPECT_EQ(s.sunriseHour, 1.44f);
    EXPECT_EQ(s.sampleAzimuth, azimuths) << "coordinates keep the previous day's values";
    EXPECT_EQ(s.sampleAltitude, altitudes);

    // Any other value lets CoordSol run, and is cleared as well.
    State fresh = ReadyState();
    ComputeDay(fresh, 30.0f, 4, 10);
    for (const Integer flag : { Integer { 0 }, Integer { 2 }, Integer { -1 } }) {
        ComputeDay(s, 65.0f, 6, 22); // other coordinates in the arrays first
        s.suppressUpdate = flag;
        ComputeDay(s, 30.0f, 4, 10);
        EXPECT_EQ(s.suppressUpdate, 0) << "flag " << flag;
        EXPECT_TRUE(std::equal(s.sampleAzimuth.begin(), s.sampleAzimuth.begin() + s.lastSampleIndex + 1,
            fresh.sampleAzimuth.begin()))
            << "flag " << flag;
    }
}

// Sunrise is rounded through text; a comma locale must not cut "6.72" to 6. The C library
// only switches when such a locale is installed (LOCPATH may point at a compiled one).
TEST(DayHours, SunriseRoundingIgnoresACommaLocale)
{
    struct Restore {
        ~Restore() { std::setlocale(LC_ALL, "C"); }
    } restore;
    bool comma = false;
    for (const char* name : { "de_DE.UTF-8", "de_DE.utf8", "de_DE" })
        if (std::setlocale(LC_ALL, name) && std::localeconv()->decimal_point[0] == ',') {
            comma = true;
            break;
        }
    if (!comma)
        GTEST_SKIP() << "no comma locale installed";
    ASSERT_EQ(std::strtod("6.72", nullptr), 6.0) << "the locale is active";

    State s = ReadyState();
    ComputeDay(s, LatitudeOf(-2345), 6, 22);
    EXPECT_EQ(s.sunriseHour, 6.72f);
    EXPECT_EQ(s.sunsetHour, 17.28f);
    EXPECT_EQ(s.lastSampleIndex, 12);
}

} // namespace
} // namespace orvanta::test
