// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/Numeric.h"

#include <cmath>
#include <gtest/gtest.h>

namespace orvanta {
namespace {

// Ties go to the even neighbour on both sides of zero; the values just off a tie, 2.4999 and
// 2.5001, still go to the nearest integer.
TEST(ToInteger, RoundsHalfToEven)
{
    const struct {
        double value;
        Integer expected;
    } cases[] = { { 0.5, 0 }, { 1.5, 2 }, { 2.5, 2 }, { 3.5, 4 }, { -0.5, 0 }, { -1.5, -2 }, { -2.5, -2 },
        { 2.4999, 2 }, { 2.5001, 3 }, { 386.4, 386 }, { 424.6, 425 }, { 1353.75, 1354 }, { -491.25, -491 } };
    for (const auto& c : cases)
        EXPECT_EQ(ToInteger(c.value), c.expected) << c.value;
}

TEST(ToInteger, SaturatesOutsideTheSixteenBitRange)
{
    // Clamped to the nearer limit, where wrapping to sixteen bits would turn 40000 into -25536.
    EXPECT_EQ(ToInteger(40000.0), 32767);
    EXPECT_EQ(ToInteger(-40000.0), -32768);
    // A NaN is nearer to neither limit, so it has a result of its own.
    EXPECT_EQ(ToInteger(std::nan("")), 0);
}

TEST(HourFloor, IsTheFloorAlsoBelowZero)
{
    EXPECT_EQ(HourFloor(6.72f), 6);
    EXPECT_EQ(HourFloor(6.0f), 6);
    // Tells a floor from a cast, which truncates towards zero and would give 0.
    EXPECT_EQ(HourFloor(-0.5f), -1);
}

TEST(SnapToPixels, RoundsTheLengthToWholePixelsOfItsRatio)
{
    // 386.4 rounds to 386, and 386 * 15 = 5790.
    EXPECT_EQ(SnapToPixels(5796, 15), 5790); // 386.4 pixels
    EXPECT_EQ(SnapToPixels(6369, 15), 6375); // 424.6 pixels
    EXPECT_EQ(SnapToPixels(3150, 15), 3150);
    // Rounding halves up would give 53 * 12 = 636.
    EXPECT_EQ(SnapToPixels(630, 12), 624); // 52.5 pixels: ties to even
    EXPECT_EQ(SnapToPixels(2772, 12), 2772);
}

TEST(Rgb, PacksRedGreenBlue)
{
    // Red is the lowest byte and green the next: 255 + 255 * 256 = 65535.
    EXPECT_EQ(Rgb(255, 255, 0), 65535.0);
    EXPECT_EQ(Rgb(20, 0, 0), 20.0);
    EXPECT_EQ(Rgb(0, 0, 255), 16711680.0);
}

} // namespace
} // namespace orvanta
