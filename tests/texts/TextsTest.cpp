// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the labels: latitude, date, shadow hour, table heading, declination and cells, and
// the times of day that the diagram's labels and captions show.
#include "texts/Texts.h"

#include <gtest/gtest.h>

#include "solar/Solar.h"
#include "tests/support/ReadyState.h"

namespace orvanta {
namespace {

// Hands back its own State by value, so a test can change the fields without touching another
// test's.
State Started()
{
    State s = test::ReadyState();
    return s;
}

TEST(LatitudeText, WritesTheSizeTheDegreeSignAndTheHemisphere)
{
    const State s = Started();
    // The sign of the latitude turns into the letter: below zero gives S, above gives N, and the
    // number itself is written without a sign. Zero of either sign gets no letter, since -0.0f
    // compares equal to 0.
    const struct {
        Single latitude;
        const char* expected;
    } cases[] = { { -23.45f, "Lat: 23.45\u00B0 S" }, { 23.45f, "Lat: 23.45\u00B0 N" },
        { 0.0f, "Lat: 0.00\u00B0" }, { -0.0f, "Lat: 0.00\u00B0" }, { 65.0f, "Lat: 65.00\u00B0 N" },
        { -65.0f, "Lat: 65.00\u00B0 S" }, { 0.05f, "Lat: 0.05\u00B0 N" } };
    for (const auto& c : cases)
        EXPECT_EQ(LatitudeText(s, c.latitude), c.expected) << c.latitude;
}

TEST(DateText, HasOneBlankAndNoLeadingZero)
{
    State s = Started();
    s.month = 6;
    s.day = 5;
    EXPECT_EQ(DateText(s), "Jun 5");
    s.day = 22;
    EXPECT_EQ(DateText(s), "Jun 22");
    s.month = 2;
    s.day = 28;
    EXPECT_EQ(DateText(s), "Feb 28");
}

TEST(ShadowHourText, IsTheHourABlankAndH)
{
    EXPECT_EQ(ShadowHourText(11), "11 h");
    EXPECT_EQ(ShadowHourText(7), "7 h");
}

TEST(HeadingText, JoinsTheCaptionsWithFiveBlanks)
{
    EXPECT_EQ(HeadingText("Lat: 23.45\u00B0 S", "Jun 22"), "Lat: 23.45\u00B0 S     Jun 22");
}

TEST(DeclinationText, KeepsTheMinusSignAndEndsWithTheDegreeSign)
{
    State s = Started();
    // Set directly, so the text is tested apart from the solar formulas. Unlike a latitude, a
    // negative declination keeps its minus sign and takes no letter.
    s.declination = -23.45f;
    EXPECT_EQ(DeclinationText(s), "Solar declination = -23.45\u00B0");
    s.declination = 23.45f;
    EXPECT_EQ(DeclinationText(s), "Solar declination = 23.45\u00B0");
    s.declination = 0.0f;
    EXPECT_EQ(DeclinationText(s), "Solar declination = 0.00\u00B0");
}

TEST(Cells, RoundTheSamplesAndKeepTwoTrailingBlanks)
{
    State s = Started();
    s.latitude = -23.45f;
    s.month = 6;
    s.day = 22;
    // Must follow the latitude and date, from which it works out the samples that the cells read:
    // here 6.72, then 7 to 17, then 17.28, so the last index is 12.
    DayHours(s);
    EXPECT_EQ(HourCell(s, 0), "6.72  ");
    EXPECT_EQ(HourCell(s, 1), "7.00  ");
    EXPECT_EQ(AzimuthCell(s, 0), "64.3  ");
    EXPECT_EQ(AltitudeCell(s, 0), "-0.0  "); // sunrise lies a little below the horizon
    EXPECT_EQ(HourCell(s, s.lastSampleIndex), "17.28  ");
    // An index outside the samples, on either side, gives an empty text without the two blanks.
    EXPECT_EQ(HourCell(s, 25), "");
    EXPECT_EQ(AzimuthCell(s, -1), "");
}

TEST(TimeText, HoursAndWholeMinutes)
{
    // Minutes are rounded, not cut off: 17.98 leaves 0.98 * 60 = 58.8, shown as 59, while 6.02
    // leaves 1.2, shown as 01.
    const std::pair<Single, const char*> cases[] = { { 5.75f, "5:45" }, { 18.25f, "18:15" },
        { 6.02f, "6:01" }, { 6, "6:00" }, { 12.5f, "12:30" }, { 17.98f, "17:59" }, { 4.59f, "4:35" } };
    for (const auto& [hours, text] : cases)
        EXPECT_EQ(TimeText(hours), text) << hours;
}

TEST(ShadowTimeText, IsTheWholeHourAsATimeOfDay)
{
    EXPECT_EQ(ShadowTimeText(9), "9:00");
    EXPECT_EQ(ShadowTimeText(14), "14:00");
}

} // namespace
} // namespace orvanta
