// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <limits>

#include <gtest/gtest.h>

#include "SolarFixture.h"
#include "state/Format.h"

namespace orvanta::test {
namespace {

struct PositionCase {
    const char* name;
    Single latitude;
    int month, day;
    Single hour; // a sample hour of that day
    double altitude, altitudeTolerance; // degrees
    double azimuth, azimuthTolerance;
};

// Tolerances: a few units of the Single's last place for the values the geometry fixes
// exactly; the rounded figures (sunrise shifted off the horizon by its rounding to hundredths)
// within their last quoted digit.
const PositionCase kPositionCases[] = {
    { "equator, sunrise", 0.0f, 6, 22, 6.00f, 0.0, 1e-5, 66.55, 1e-4 },
    { "equator, sunset", 0.0f, 6, 22, 18.00f, 0.0, 1e-5, 293.45, 1e-4 },
    { "equator, noon", 0.0f, 6, 22, 12.00f, 66.55, 1e-4, 0.0, 0.05 },
    { "tropic of Capricorn, sunrise", LatitudeOf(-2345), 6, 22, 6.72f, -0.04, 0.005, 64.3, 0.05 },
    { "tropic of Capricorn, noon", LatitudeOf(-2345), 6, 22, 12.00f, 43.10, 1e-4, 0.0, 0.05 },
    { "65 N, noon", 65.0f, 6, 22, 12.00f, 48.45, 1e-4, 180.0, 0.0 },
    { "65 N, sunrise", 65.0f, 6, 22, 1.44f, 0.0, 0.05, 19.7, 0.05 },
    { "65 N, sunset", 65.0f, 6, 22, 22.56f, 0.0, 0.05, 340.3, 0.05 },
    { "65 S, noon", -65.0f, 6, 22, 12.00f, 1.55, 1e-4, 0.0, 0.0 },
    { "tropic of Cancer, the zenith", LatitudeOf(2345), 6, 22, 12.00f, 90.0, 0.0, 90.0, 90.0 },
};

TEST(CoordSol, AltitudeAndAzimuthOfKnownSamples)
{
    State s = ReadyState();
    for (const PositionCase& c : kPositionCases) {
        SCOPED_TRACE(c.name);
        ComputeDay(s, c.latitude, c.month, c.day);
        const auto end = s.sampleHour.begin() + s.lastSampleIndex + 1;
        const auto found = std::find(s.sampleHour.begin(), end, c.hour);
        ASSERT_NE(found, end) << "hour " << c.hour << " is a sample";
        const auto k = found - s.sampleHour.begin();
        EXPECT_NEAR(s.sampleAltitude[k], c.altitude, c.altitudeTolerance);
        EXPECT_NEAR(s.sampleAzimuth[k], c.azimuth, c.azimuthTolerance);
    }
}

// Sunrise and sunset altitudes whose printed digits depend on the hour angle being kept in
// single precision, with H + 180 rounded to a Single before it becomes radians; evaluated in
// double, each would print differently.
TEST(CoordSol, AltitudeDigitsFollowTheSinglePrecisionHourAngle)
{
    struct {
        int latitude, month, day; // hundredths of a degree
        bool sunset;
        const char* altitude;
    } const cases[]
        = { { -6497, 7, 15, false, "0.00" }, { -6494, 2, 22, true, "-0.00" }, { -6482, 3, 3, true, "0.03" } };
    State s = ReadyState();
    for (const auto& c : cases) {
        ComputeDay(s, LatitudeOf(c.latitude), c.month, c.day);
        const int k = c.sunset ? s.lastSampleIndex : 0;
        EXPECT_EQ(FormatPattern(s.sampleAltitude[k], "0.00"), c.altitude)
            << c.latitude << " on " << c.month << "/" << c.day << " at " << s.sampleHour[k];
    }
}

// The sample hours set by hand: CoordSol reads only latitude, declination and the samples.
State ReadySamples(Single latitude, Single declination, std::initializer_list<Single> hours)
{
    State s = ReadyState();
    s.latitude = latitude;
    s.declination = declination;
    std::fill(s.sampleHour.begin(), s.sampleHour.end(), -99.0f);
    std::fill(s.sampleAzimuth.begin(), s.sampleAzimuth.end(), -99.0f);
    std::fill(s.sampleAltitude.begin(), s.sampleAltitude.end(), -99.0f);
    std::copy(hours.begin(), hours.end(), s.sampleHour.begin());
    s.lastSampleIndex = static_cast<Integer>(hours.size() - 1);
    return s;
}

TEST(CoordSol, OnlyAfternoonSamplesAreFlippedWest)
{
    // Far south the noon sun stands due north and its arc cosine is exactly 0: the noon sample
    // keeps 0, while a sample a moment later, also 0 before the flip, becomes 360.
    State s = ReadySamples(-65.0f, 23.45f, { 12.0f, 12.0001f });
    CoordSol(s);
    EXPECT_EQ(s.sampleAzimuth[0], 0.0f);
    EXPECT_EQ(s.sampleAzimuth[1], 360.0f);
}

TEST(CoordSol, TouchesOnlyTheDaysSamplesAndLeavesTheLastInTheWorkingValues)
{
    State s = ReadySamples(65.0f, 23.45f, { 1.44f, 12.0f, 22.56f });
    CoordSol(s);
    EXPECT_EQ(s.sampleIndex, 3);
    EXPECT_EQ(s.currentHour, 22.56f);
    EXPECT_EQ(s.azimuth, s.sampleAzimuth[2]);
    EXPECT_EQ(s.altitude, s.sampleAltitude[2]);
    EXPECT_GE(s.cosAzimuth, -1.0f);
    EXPECT_LE(s.cosAzimuth, 1.0f);
    EXPECT_EQ(s.sampleAzimuth[1], 180.0f) << "noon cosine clamped to -1";
    for (int k = 3; k < 25; ++k) {
        EXPECT_EQ(s.sampleAzimuth[k], -99.0f) << "entry " << k;
        EXPECT_EQ(s.sampleAltitude[k], -99.0f) << "entry " << k;
    }
}

// Hours outside the day, set by hand, are computed as any other hour, whether or not an integer
// could hold them: a whole turn of 24 hours brings the sun back to the same place, and an hour that
// is not a number leaves the clamped sine and cosine, -1 (the nadir, azimuth 180).
TEST(CoordSol, HoursOutsideTheDay)
{
    const Single noAltitude = -99.0f; // not to be compared: no whole turn comes back exactly
    struct {
        Single hour;
        Single altitude, azimuth; // degrees; noAltitude where only the range is known
    } const cases[] = {
        { 36.0f, 48.45f, 180.0f }, // noon a day later, 65 N at the June solstice
        { -12.0f, 48.45f, 180.0f }, // noon a day earlier
        { 3e9f, noAltitude, 0 }, // beyond the range of int
        { -3e9f, noAltitude, 0 },
        { 1e10f, noAltitude, 0 },
        { std::numeric_limits<Single>::quiet_NaN(), -90.0f, 180.0f },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hour);
        State s = ReadySamples(65.0f, 23.45f, { c.hour });
        CoordSol(s);
        if (c.altitude == noAltitude) {
            EXPECT_GE(s.sampleAltitude[0], -90.0f);
            EXPECT_LE(s.sampleAltitude[0], 90.0f);
            EXPECT_GE(s.sampleAzimuth[0], 0.0f);
            EXPECT_LE(s.sampleAzimuth[0], 360.0f);
        } else {
            EXPECT_NEAR(s.sampleAltitude[0], c.altitude, 1e-4);
            EXPECT_NEAR(s.sampleAzimuth[0], c.azimuth, 1e-3);
        }
    }
}

} // namespace
} // namespace orvanta::test
