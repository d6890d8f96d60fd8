// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "SolarFixture.h"

namespace orvanta::test {
namespace {

TEST(Constants, AreDerivedFromTheArcTangentAndTheDegreeSignIsUtf8)
{
    const State s = ReadyState();
    EXPECT_EQ(s.pi, 4 * std::atan(1.0));
    EXPECT_EQ(s.degToRad, s.pi / 180);
    EXPECT_EQ(s.radToDeg, 180 / s.pi);
    EXPECT_EQ(s.degreeSign, "\xC2\xB0") << "U+00B0 as two UTF-8 bytes, never a lone byte 176";
}

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kBelowOne = 0.99999994f; // the largest Single below 1
constexpr float kAboveMinusOne = -0.99999994f; // the smallest Single above -1

struct InverseCase {
    float argument;
    float arcCos; // expected result, Single radians
    float arcSen;
    float clamped; // the caller's variable afterwards
};

// Expected results are the Single nearest the true angle.
const InverseCase kInverseCases[] = {
    { 0.0f, 1.5707964f, 0.0f, 0.0f },
    { -0.0f, 1.5707964f, 0.0f, -0.0f },
    { 1.0f, 0.0f, 1.5707964f, 1.0f },
    { -1.0f, 3.1415927f, -1.5707964f, -1.0f },
    { 0.5f, 1.0471976f, 0.5235988f, 0.5f },
    { -0.5f, 2.0943952f, -0.5235988f, -0.5f },
    { 1.5f, 0.0f, 1.5707964f, 1.0f },
    { -2.0f, 3.1415927f, -1.5707964f, -1.0f },
    { kInf, 0.0f, 1.5707964f, 1.0f },
    { -kInf, 3.1415927f, -1.5707964f, -1.0f },
    { kNaN, 3.1415927f, -1.5707964f, -1.0f }, // not a number is taken as -1
    // The Singles next to 1 and -1 take the general formula, not the shortcuts.
    { kBelowOne, static_cast<float>(std::acos(double { kBelowOne })),
        static_cast<float>(std::asin(double { kBelowOne })), kBelowOne },
    { kAboveMinusOne, static_cast<float>(std::acos(double { kAboveMinusOne })),
        static_cast<float>(std::asin(double { kAboveMinusOne })), kAboveMinusOne },
};

TEST(InverseTrigonometry, ClampsInPlaceAndAnswersTheTable)
{
    const State s = ReadyState();
    for (const InverseCase& c : kInverseCases) {
        SCOPED_TRACE(testing::Message() << "argument " << c.argument);
        float x = c.argument;
        EXPECT_FLOAT_EQ(ArcCos(s, x), c.arcCos);
        EXPECT_EQ(x, c.clamped);
        EXPECT_EQ(std::signbit(x), std::signbit(c.clamped));
        float y = c.argument;
        EXPECT_FLOAT_EQ(ArcSen(s, y), c.arcSen);
        EXPECT_EQ(y, c.clamped);
    }
}

TEST(InverseTrigonometry, ExactValuesAreTheSingleNearestTheirAngle)
{
    const State s = ReadyState();
    float zero = 0, minusZero = -0.0f, one = 1, minusOne = -1, half = 0.5f;
    EXPECT_EQ(ArcCos(s, zero), static_cast<float>(s.pi / 2));
    EXPECT_EQ(ArcCos(s, minusZero), static_cast<float>(s.pi / 2));
    EXPECT_GT(double { ArcCos(s, zero) }, s.pi / 2) << "the Single nearest pi/2 lies above it";
    EXPECT_EQ(ArcCos(s, minusOne), static_cast<float>(s.pi));
    EXPECT_EQ(ArcSen(s, one), static_cast<float>(s.pi / 2));
    EXPECT_EQ(ArcSen(s, minusOne), static_cast<float>(-s.pi / 2));
    EXPECT_EQ(ArcCos(s, half), static_cast<float>(s.pi / 3));
    half = -0.5f;
    EXPECT_EQ(ArcSen(s, half), static_cast<float>(-s.pi / 6));
    // Next to the ends the general formula still gives a value strictly inside the range.
    float nearOne = kBelowOne, nearMinusOne = kAboveMinusOne;
    EXPECT_GT(ArcCos(s, nearOne), 0.0f);
    EXPECT_LT(ArcCos(s, nearMinusOne), static_cast<float>(s.pi));
}

TEST(InverseTrigonometry, ArcCosAndArcSenAddUpToHalfPi)
{
    const State s = ReadyState();
    for (int i = -2000; i <= 2000; ++i) {
        float x = static_cast<float>(i / 2000.0), y = x;
        const double sum = double { ArcCos(s, x) } + double { ArcSen(s, y) };
        // Each result is within half a unit of the last place (at most 1.2e-7 near pi).
        EXPECT_NEAR(sum, s.pi / 2, 3e-7) << "x = " << x;
    }
}

} // namespace
} // namespace orvanta::test
