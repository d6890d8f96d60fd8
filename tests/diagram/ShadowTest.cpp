// SPDX-License-Identifier: GPL-3.0-or-later
// Shadow mode on the recording canvas: the twelve rays, the shadow's length and direction, the
// stick drawn again on top, and an hour without a sample.
#include <gtest/gtest.h>

#include <cmath>

#include "DiagramFixture.h"
#include "diagram/DrawDiagram.h"
#include "tests/support/RecordingCanvas.h"

namespace orvanta {
namespace {

using Kind = Recorded::Kind;
using test::InTwip;

struct Shadow : test::RecordedDrawing {
    Shadow()
    {
        s.shadowOn = 1;
        s.shadowHour = 10;
    }

    // A day whose 10:00 sample stands at the given altitude and azimuth.
    void DayWithTenOClock(Single altitude, Single azimuth)
    {
        test::SetSamples(s,
            { { 6.5f, 80, 0 }, { 7, 85, 5 }, { 10, azimuth, altitude }, { 12, 180, 50 }, { 17.5f, 280, 0 } });
    }

    // The strokes of one colour.
    std::vector<Recorded> Strokes(Double colour) const
    {
        std::vector<Recorded> strokes;
        for (const Recorded& p : c.Only(Kind::Stroke))
            if (p.colour == colour)
                strokes.push_back(p);
        return strokes;
    }
    std::vector<Recorded> ShadowLines() const { return Strokes(Rgb(80, 80, 80)); }

    // The point of the horizon plane at length twips from the stick's foot towards azimuth
    // degrees, as the picture shows it: its vertical squashed by the tilt.
    test::Expected OnThePlane(double length, double azimuth) const
    {
        const double t = 90 * s.degToRad - s.viewAzimuth - azimuth * s.degToRad; // screen angle
        return { 3750 + length * std::cos(t),
            3465 - length * std::sin(t) * std::sin(static_cast<double>(s.viewTilt)) };
    }
};

TEST_F(Shadow, AtFortyFiveDegreesAsLongAsTheStick)
{
    DayWithTenOClock(45, 120);
    Draw();
    const auto shadows = ShadowLines();
    ASSERT_EQ(shadows.size(), 1u);
    const Recorded& shadow = shadows[0];
    EXPECT_EQ(shadow.x1, 3750);
    EXPECT_EQ(shadow.y1, 3465);
    EXPECT_EQ(shadow.width, 3);
    EXPECT_EQ(shadow.drawWidth, 3);
    // As long as the stick, pointing away from the sun: the sun at azimuth 120, the shadow towards 300.
    EXPECT_TRUE(InTwip(shadow.x2, shadow.y2, OnThePlane(630, 300)));
    EXPECT_NEAR(s.angle, 90 * s.degToRad - s.viewAzimuth - 120 * s.degToRad - s.pi, 1e-12);
    EXPECT_EQ(s.sampleIndex, 2);
}

TEST_F(Shadow, AtFiveDegreesEndsOnTheRimOppositeTheSun)
{
    DayWithTenOClock(5, 200);
    Draw();
    const auto shadows = ShadowLines();
    ASSERT_EQ(shadows.size(), 1u);
    const test::Expected rim = test::SkyPointOf(s, 0, 20);
    EXPECT_TRUE(InTwip(shadows[0].x2, shadows[0].y2, rim));
}

TEST_F(Shadow, TwelveRaysAroundTheMarkThenShadowThenStickOnTop)
{
    DayWithTenOClock(30, 110);
    Draw();
    const test::Expected sun = test::SkyPointOf(s, 30, 110);
    const std::vector<Recorded> rays = Strokes(c.ForeColor);
    ASSERT_EQ(rays.size(), 12u);
    for (int i = 0; i < 12; ++i) {
        const double a = i * std::acos(-1.0) / 6;
        EXPECT_TRUE(InTwip(rays[i].x1, rays[i].y1, { sun.x + 60 * std::cos(a), sun.y - 60 * std::sin(a) }))
            << "ray " << i;
        EXPECT_TRUE(InTwip(rays[i].x2, rays[i].y2, { sun.x + 105 * std::cos(a), sun.y - 105 * std::sin(a) }))
            << "ray " << i;
        EXPECT_EQ(rays[i].width, 1);
    }
    // Order after the marks: rays, shadow, white bar, its border, then the caption.
    std::vector<Recorded> tail;
    for (auto p = c.primitives.rbegin(); p != c.primitives.rend() && p->kind != Kind::Ellipse; ++p)
        tail.insert(tail.begin(), *p);
    ASSERT_EQ(tail.size(), 12u + 1 + 2 + 1 + 1);
    EXPECT_EQ(tail[12].colour, Rgb(80, 80, 80)); // the shadow
    EXPECT_EQ(tail[13].kind, Kind::Fill);
    EXPECT_EQ(tail[13].colour, Rgb(255, 255, 255));
    EXPECT_EQ(tail[14].kind, Kind::Frame);
    EXPECT_EQ(tail[15].kind, Kind::Text);
    EXPECT_EQ(tail[16].kind, Kind::Close);
    EXPECT_EQ(tail[15].drawWidth, 1); // back to 1 for the caption
    EXPECT_EQ(tail[15].fillStyle, 1);
}

TEST_F(Shadow, HourWithoutASampleDrawsNeitherSunNorShadow)
{
    DayWithTenOClock(30, 110);
    Draw(); // finds 10:00
    ASSERT_EQ(ShadowLines().size(), 1u);
    constexpr Integer hours[] = { 6, 11, 17, 18 }; // 6:30 and 17:30 are the day's ends
    for (const Integer hour : hours) {
        SCOPED_TRACE(::testing::Message() << "hour " << hour);
        c.primitives.clear();
        s.shadowHour = hour;
        Draw();
        EXPECT_TRUE(ShadowLines().empty());
        for (const Recorded& p : Strokes(c.ForeColor))
            ADD_FAILURE() << "a ray at " << p.x1 << ", " << p.y1;
        EXPECT_EQ(c.Only(Kind::Frame).size(), 1u); // the frame's stick only
        const std::string caption = c.Only(Kind::Text).back().text;
        const std::string suffix = "Shadow: " + std::to_string(hour) + ":00 h";
        EXPECT_TRUE(caption.ends_with(suffix)) << caption;
    }
}

} // namespace
} // namespace orvanta
