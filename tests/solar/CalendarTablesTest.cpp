// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>

#include <gtest/gtest.h>

#include "SolarFixture.h"

namespace orvanta::test {
namespace {

// Builds the running day count from the literal lengths rather than from the state, so a wrong
// length in the state cannot hide a matching error in daysBeforeMonth.
TEST(Tables, MonthsOfACommonYear)
{
    const State s = ReadyState();
    // Entry 0 is blank here and in the state, so a month number from 1 to 12 indexes the tables
    // directly.
    const char* names[]
        = { "", "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec" };
    const int lengths[] = { 0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
    int before = 0;
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(s.monthName[m], names[m]) << "month " << m;
        EXPECT_EQ(s.daysInMonth[m], lengths[m]) << "month " << m;
        // Compared before this month's length is added: March expects 31 + 28 = 59, which makes 1
        // March day 59 + 1 = 60.
        EXPECT_EQ(s.daysBeforeMonth[m], before) << "month " << m;
        before += lengths[m];
    }
    EXPECT_EQ(before, 365);
    EXPECT_EQ(s.monthName[0], "");
    EXPECT_EQ(s.daysInMonth[0], 0);
}

TEST(Tables, TellingRowsOfTheDeclination)
{
    const State s = ReadyState();
    // Entries are days of the year: 80 is 21 March (59 + 21) and 266 is 23 September (243 + 23).
    // Their neighbours pin the sign change on either side of the zero.
    struct {
        int entry;
        Single value;
    } const rows[] = { { 1, -23.0678f }, { 79, -0.2924f }, { 80, 0.0f }, { 81, 0.292398f }, { 173, 23.45f },
        { 265, 0.37831f }, { 266, 0.0f }, { 356, -23.45f }, { 365, -23.1576f } };
    for (const auto& r : rows)
        EXPECT_EQ(s.dailyDeclination[r.entry], r.value) << "day " << r.entry;
    EXPECT_EQ(s.dailyDeclination[0], 0.0f);
}

// The first and last day of every month, found through the month tables: a month with one
// value too many or too few shifts every later boundary.
TEST(Tables, DeclinationAtEveryMonthBoundary)
{
    const State s = ReadyState();
    const Single firstAndLast[13][2] = { {}, { -23.0678f, -17.5817f }, { -17.303f, -8.23804f },
        { -7.8603f, 3.832252f }, { 4.221155f, 14.54158f }, { 14.8502f, 21.81541f }, { 21.95929f, 23.22199f },
        { 23.16283f, 18.44329f }, { 18.19718f, 8.610499f }, { 8.238105f, -2.67665f },
        { -3.07645f, -13.8975f }, { -14.2178f, -21.5246f }, { -21.689f, -23.1576f } };
    for (int m = 1; m <= 12; ++m) {
        // For February this reads entry 31 + 1 = 32, and the check below reads entry 31 + 28 = 59.
        EXPECT_EQ(s.dailyDeclination[s.daysBeforeMonth[m] + 1], firstAndLast[m][0]) << s.monthName[m] << " 1";
        EXPECT_EQ(s.dailyDeclination[s.daysBeforeMonth[m] + s.daysInMonth[m]], firstAndLast[m][1])
            << s.monthName[m] << " " << s.daysInMonth[m];
    }
}

// Checksums of the published values: their plain sum and the sum weighted by day number.
// Both are exact in double, so a single mistyped or swapped value changes them.
TEST(Tables, DeclinationChecksums)
{
    const State s = ReadyState();
    double sum = 0, weighted = 0;
    for (int n = 1; n <= 365; ++n) {
        sum += s.dailyDeclination[n];
        // The value is widened before multiplying, since an int times a Single would be rounded to
        // a Single. Swapping two unequal entries leaves sum unchanged but moves weighted.
        weighted += n * double { s.dailyDeclination[n] };
    }
    EXPECT_EQ(sum, 127.05591458082199);
    EXPECT_EQ(weighted, -60690.584949851036);
}

TEST(Tables, OnlyTheEquinoxesAreZeroAndOnlyTheSolsticesExtreme)
{
    const State s = ReadyState();
    for (int n = 1; n <= 365; ++n) {
        const Single d = s.dailyDeclination[n];
        if (n == 80 || n == 266)
            EXPECT_EQ(d, 0.0f) << "day " << n;
        else if (n == 173)
            EXPECT_EQ(d, 23.45f);
        else if (n == 356)
            EXPECT_EQ(d, -23.45f);
        else {
            EXPECT_NE(d, 0.0f) << "day " << n;
            // Strict bounds, so a second day that merely ties with a solstice fails too.
            EXPECT_GT(d, -23.45f) << "day " << n;
            EXPECT_LT(d, 23.45f) << "day " << n;
        }
    }
}

TEST(Tables, YearViewDatesRunFromSolsticeToSolstice)
{
    const State s = ReadyState();
    const int dates[28][2] = { {}, { 6, 22 }, { 6, 29 }, { 7, 6 }, { 7, 13 }, { 7, 20 }, { 7, 27 }, { 8, 3 },
        { 8, 10 }, { 8, 17 }, { 8, 24 }, { 8, 31 }, { 9, 7 }, { 9, 14 }, { 9, 22 }, { 9, 28 }, { 10, 5 },
        { 10, 12 }, { 10, 19 }, { 10, 26 }, { 11, 2 }, { 11, 9 }, { 11, 16 }, { 11, 23 }, { 11, 30 },
        { 12, 7 }, { 12, 14 }, { 12, 22 } };
    int previous = 0;
    for (int k = 1; k <= 27; ++k) {
        EXPECT_EQ(s.curveMonth[k], dates[k][0]) << "k = " << k;
        EXPECT_EQ(s.curveDay[k], dates[k][1]) << "k = " << k;
        // Turns the date into a day of the year, so gaps across a month end come out right: 3
        // August is 212 + 3 = 215, seven after 27 July (181 + 27 = 208).
        const int n = s.daysBeforeMonth[s.curveMonth[k]] + s.curveDay[k];
        if (k > 1) {
            const int gap = n - previous;
            // The steps are weekly except around 22 September (257 to 265, then 271) and at the
            // end (348 to 356). The total is 23 * 7 + 8 + 6 + 8 = 183, which is 356 - 173.
            const int expected = k == 14 || k == 27 ? 8 : k == 15 ? 6 : 7;
            EXPECT_EQ(gap, expected) << "k = " << k;
        }
        previous = n;
    }
    EXPECT_EQ(s.daysBeforeMonth[s.curveMonth[1]] + s.curveDay[1], 173);
    // After the loop, previous holds the day of the last date, k = 27.
    EXPECT_EQ(previous, 356);
    // 22 September is a day before the equinox, not on it.
    EXPECT_EQ(s.dailyDeclination[s.daysBeforeMonth[s.curveMonth[14]] + s.curveDay[14]], 0.37831f);
    // Entries outside 1 to 27 must stay zero, as no date belongs to them.
    for (int k : { 0, 28, 29, 30 }) {
        EXPECT_EQ(s.curveMonth[k], 0) << "k = " << k;
        EXPECT_EQ(s.curveDay[k], 0) << "k = " << k;
    }
}

} // namespace
} // namespace orvanta::test
