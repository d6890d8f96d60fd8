// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/Format.h"

#include <charconv>
#include <clocale>
#include <cstdlib>
#include <gtest/gtest.h>
#include <random>
#include <utility>
#include <vector>

namespace orvanta {
namespace {

struct FormatCase {
    double value;
    const char* pattern;
    const char* expected;
    friend void PrintTo(const FormatCase& c, std::ostream* os)
    {
        *os << c.value << " \"" << c.pattern << '"';
    }
};

class FormatPatternTest : public ::testing::TestWithParam<FormatCase> { };

TEST_P(FormatPatternTest, WritesTheValueThroughThePattern)
{
    const auto& c = GetParam();
    EXPECT_EQ(FormatPattern(c.value, c.pattern), c.expected) << c.value << " with \"" << c.pattern << '"';
}

INSTANTIATE_TEST_SUITE_P(Patterns, FormatPatternTest,
    ::testing::Values(
        // decimals, padding and the copied blanks
        FormatCase { 6.72, "0.00", "6.72" }, FormatCase { 6.0, "0.00", "6.00" },
        FormatCase { 90.0, "0.0", "90.0" }, FormatCase { 5, "00", "05" }, FormatCase { 45, "00", "45" },
        FormatCase { 5, " 0", " 5" }, FormatCase { 22, " 0", " 22" }, FormatCase { 11, "0 ", "11 " },
        FormatCase { 6.72, "0.00  ", "6.72  " }, FormatCase { 23.45, "0.00 ", "23.45 " },
        FormatCase { 0.3, "0", "0" }, FormatCase { 0.05, "0.00", "0.05" },
        FormatCase { 123456.0, "0", "123456" },
        // rounding of the exact value: ties away from zero, never a false tie
        FormatCase { 0.125, "0.00", "0.13" }, FormatCase { -0.125, "0.00", "-0.13" },
        FormatCase { 2.5, "0", "3" }, FormatCase { 3.5, "0", "4" }, FormatCase { -2.5, "0", "-3" },
        FormatCase { 1.005, "0.00", "1.00" }, // 1.005 is stored slightly below the tie
        FormatCase { 0.995, "0.00", "0.99" }, FormatCase { 9.996, "0.00", "10.00" },
        FormatCase { 99.95, "0.0", "100.0" }, FormatCase { 59.5, "00", "60" },
        FormatCase { static_cast<double>(6.7249999f), "0.00", "6.72" },
        // signs
        FormatCase { -0.04, "0.0", "-0.0" }, FormatCase { -0.0, "0.0", "0.0" },
        FormatCase { -23.45, "0.00", "-23.45" }, FormatCase { -0.2, "0", "-0" },
        FormatCase { 0.0, "0.00", "0.00" },
        // past the fast integer path: many decimals, huge values, subnormals
        FormatCase { 0.0005, "0.000", "0.001" }, FormatCase { 0.00005, "0.0000", "0.0001" },
        FormatCase { 2.675, "0.00", "2.67" }, FormatCase { 1e20, "0.00", "100000000000000000000.00" },
        FormatCase { 0x1p53 + 2, "0", "9007199254740994" }, FormatCase { 5e-324, "0.00", "0.00" }));

// Rounds the full decimal expansion (1100 digits always write a double exactly) by hand.
std::string ReferenceDigits(double magnitude, int decimals)
{
    std::vector<char> buffer(2000);
    const auto end = std::to_chars(
        buffer.data(), buffer.data() + buffer.size(), magnitude, std::chars_format::fixed, 1100)
                         .ptr;
    std::string digits(buffer.data(), end);
    digits.erase(digits.find('.'), 1);
    const std::size_t keep = digits.size() - 1100 + decimals;
    const bool up = digits[keep] >= '5';
    digits.resize(keep);
    for (std::size_t i = digits.size(); up && i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            break;
        }
        digits[i] = '0';
        if (i == 0)
            digits.insert(digits.begin(), '1');
    }
    const std::size_t point = digits.size() - decimals;
    return digits.substr(0, point) + "." + digits.substr(point);
}

TEST(FormatPattern, AgreesWithTheFullDecimalExpansion)
{
    std::mt19937_64 random(2026);
    std::uniform_real_distribution<double> hours(0.0, 400.0);
    for (int i = 0; i < 20000; ++i) {
        // Values as the program has them (Singles, and hundredths) and ties of three decimals.
        const double values[]
            = { hours(random), static_cast<float>(hours(random)), (i % 40000) / 100.0, (2 * i + 1) / 8.0 };
        for (const double v : values)
            for (const auto& [pattern, decimals] : { std::pair { "0.00", 2 }, std::pair { "0.0", 1 } })
                ASSERT_EQ(FormatPattern(v, pattern), ReferenceDigits(v, decimals)) << v;
    }
}

TEST(FormatPattern, FloatValuesPrintTheirShortDecimal)
{
    // A Single widened to double keeps its exact binary value: 64.3f is 64.3000030517578125.
    EXPECT_EQ(FormatPattern(64.3f, "0.0  "), "64.3  ");
    EXPECT_EQ(FormatPattern(17.28f, "0.00"), "17.28");
    EXPECT_EQ(FormatPattern(-23.45f, "0.00"), "-23.45");
}

TEST(FormatPattern, TheDecimalSeparatorIsAPointInAnyLocale)
{
    struct Restore {
        ~Restore() { std::setlocale(LC_ALL, "C"); }
    } restore;
    // The tests compile a German locale and point LOCPATH at it.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8") || std::localeconv()->decimal_point[0] != ',')
        GTEST_SKIP() << "no comma locale installed";
    ASSERT_EQ(std::strtod("3.25", nullptr), 3.0) << "the locale is active";
    EXPECT_EQ(FormatPattern(3.25, "0.00"), "3.25");
    EXPECT_EQ(FormatPattern(-23.45f, "0.00"), "-23.45");
    EXPECT_EQ(FormatPattern(1e20, "0.0"), "100000000000000000000.0");
}

} // namespace
} // namespace orvanta
