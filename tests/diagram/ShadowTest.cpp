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

using Kind = CanvasOp::Kind;
constexpr double tolerance = 0.01; // twips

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

    std::vector<CanvasOp> ShadowLines() const
    {
        std::vector<CanvasOp> lines;
        for (const CanvasOp& op : c.Only(Kind::Line))
            if (op.colour == Rgb(80, 80, 80))
                lines.push_back(op);
        return lines;
    }

    // The shadow's length on the horizon plane: the picture's vertical is squashed by the tilt.
    double PlaneLength(const CanvasOp& line) const
    {
        const double sinTilt = std::sin(static_cast<double>(s.viewTilt));
        const double dx = line.x2 - line.x1;
        const double dy = (line.y1 - line.y2) / sinTilt;
        return std::sqrt(dx * dx + dy * dy);
    }
};

TEST_F(Shadow, AtFortyFiveDegreesAsLongAsTheStick)
{
    DayWithTenOClock(45, 120);
    Draw();
    const auto shadows = ShadowLines();
    ASSERT_EQ(shadows.size(), 1u);
    const CanvasOp& shadow = shadows[0];
    EXPECT_EQ(shadow.x1, 3750);
    EXPECT_EQ(shadow.y1, 3465);
    EXPECT_EQ(shadow.drawWidth, 3);
    EXPECT_NEAR(PlaneLength(shadow), 630, 0.05);
    // It points away from the sun: the sun at azimuth 120, the shadow towards 300.
    const test::Expected away = test::SkyPointOf(s, 0, 300);
    EXPECT_NEAR(
        std::atan2((3465 - shadow.y2), shadow.x2 - 3750), std::atan2(3465 - away.y, away.x - 3750), 1e-4);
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
    EXPECT_NEAR(shadows[0].x2, rim.x, tolerance);
    EXPECT_NEAR(shadows[0].y2, rim.y, tolerance);
    EXPECT_NEAR(PlaneLength(shadows[0]), 3150, 0.05);
}

TEST_F(Shadow, TwelveRaysAroundTheMarkThenShadowThenStickOnTop)
{
    DayWithTenOClock(30, 110);
    Draw();
    const test::Expected sun = test::SkyPointOf(s, 30, 110);
    std::vector<CanvasOp> rays;
    for (const CanvasOp& op : c.Only(Kind::Line))
        if (!op.colourGiven)
            rays.push_back(op);
    ASSERT_EQ(rays.size(), 12u);
    for (int i = 0; i < 12; ++i) {
        const double a = i * std::acos(-1.0) / 6;
        EXPECT_NEAR(rays[i].x1, sun.x + 60 * std::cos(a), tolerance) << "ray " << i;
        EXPECT_NEAR(rays[i].y1, sun.y - 60 * std::sin(a), tolerance) << "ray " << i;
        EXPECT_NEAR(rays[i].x2, sun.x + 105 * std::cos(a), tolerance) << "ray " << i;
        EXPECT_NEAR(rays[i].y2, sun.y - 105 * std::sin(a), tolerance) << "ray " << i;
        EXPECT_EQ(rays[i].drawWidth, 1);
    }
    // Order after the marks: rays, shadow, white bar, its border, then the caption.
    std::vector<Kind> tail;
    for (auto op = c.ops.rbegin(); op != c.ops.rend() && op->kind != Kind::Circle; ++op)
        tail.insert(tail.begin(), op->kind);
    ASSERT_EQ(tail.size(), 12u + 1 + 2 + 1 + 1);
    EXPECT_EQ(tail[12], Kind::Line); // the shadow
    EXPECT_EQ(tail[13], Kind::FilledBox);
    EXPECT_EQ(tail[14], Kind::Box);
    EXPECT_EQ(tail[15], Kind::Print);
    EXPECT_EQ(c.ops[c.ops.size() - 2].drawWidth, 1); // back to 1 for the caption
    EXPECT_EQ(c.ops[c.ops.size() - 2].fillStyle, 1);
}

TEST_F(Shadow, HourWithoutASampleDrawsNeitherSunNorShadow)
{
    DayWithTenOClock(30, 110);
    Draw(); // finds 10:00
    ASSERT_EQ(ShadowLines().size(), 1u);
    constexpr Integer hours[] = { 6, 11, 17, 18 }; // 6:30 and 17:30 are the day's ends
    for (const Integer hour : hours) {
        SCOPED_TRACE(::testing::Message() << "hour " << hour);
        c.ops.clear();
        s.shadowHour = hour;
        Draw();
        EXPECT_TRUE(ShadowLines().empty());
        for (const CanvasOp& op : c.Only(Kind::Line))
            EXPECT_TRUE(op.colourGiven) << "a ray at " << op.x1 << ", " << op.y1;
        EXPECT_EQ(c.Only(Kind::FilledBox).size(), 1u); // the frame's stick only
        const std::string caption = c.Only(Kind::Print).back().text;
        const std::string suffix = "Shadow: " + std::to_string(hour) + ":00 h";
        EXPECT_TRUE(caption.ends_with(suffix)) << caption;
    }
}

} // namespace
} // namespace orvanta
