// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader speaks for the bars' values and the table rows. The expected numbers are
// worked out from the solar formulas by hand (sunrise rounded to hundredths, angles to tenths of a
// degree), not taken from the program.
#include "texts/SpokenTexts.h"
#include "texts/Texts.h"

#include <gtest/gtest.h>

#include "solar/Solar.h"
#include "tests/support/ReadyState.h"

namespace orvanta {
namespace {

constexpr const char* deg = "\u00B0";

using test::DayOf;

TEST(LatitudeValueText, IsTheLabelsLatitudeWithoutItsPrefix)
{
    const State s = DayOf(0, 6, 22);
    const struct {
        Single latitude;
        std::string expected;
    } cases[] = { { -23.45f, std::string("23.45") + deg + " S" }, { 0.05f, std::string("0.05") + deg + " N" },
        { 0.0f, std::string("0.00") + deg }, { 65.0f, std::string("65.00") + deg + " N" } };
    for (const auto& c : cases)
        EXPECT_EQ(LatitudeValueText(s, c.latitude), c.expected) << c.latitude;
}

TEST(ValueTexts, DegreesMonthsAndTheFirstRowsHour)
{
    const State s = DayOf(-23.45f, 6, 22); // samples 6.72, 7, ..., 17, 17.28
    EXPECT_EQ(DegreesText(s, 55), std::string("55") + deg);
    EXPECT_EQ(DegreesText(s, -90), std::string("-90") + deg);
    EXPECT_EQ(MonthValueText(s, 6), "Jun");
    EXPECT_EQ(MonthValueText(s, 12), "Dec");
    EXPECT_EQ(MonthValueText(s, 0), "");
    EXPECT_EQ(FirstRowText(s, 0), "6.72 h");
    EXPECT_EQ(FirstRowText(s, 3), "9.00 h");
    EXPECT_EQ(FirstRowText(s, 12), "17.28 h");
    EXPECT_EQ(FirstRowText(s, 13), "") << "beyond the day's last sample";
    EXPECT_EQ(FirstRowText(s, -1), "");
}

TEST(RowName, IsTheSampleAsOnePhraseOrEmptyRow)
{
    const State s = DayOf(-23.45f, 6, 22);
    // Sunrise lies a little below the horizon (-0.04), written with its sign as the cell is.
    EXPECT_EQ(RowName(s, 0), std::string("6.72 h, azimuth 64.3") + deg + ", altitude -0.0" + deg);
    EXPECT_EQ(RowName(s, 1), std::string("7.00 h, azimuth 62.6") + deg + ", altitude 3.4" + deg);
    EXPECT_EQ(RowName(s, 8), std::string("14.00 h, azimuth 326.0") + deg + ", altitude 34.8" + deg);
    EXPECT_EQ(RowName(s, -1), "empty row");
    EXPECT_EQ(RowName(s, 25), "empty row");
}

} // namespace
} // namespace orvanta
