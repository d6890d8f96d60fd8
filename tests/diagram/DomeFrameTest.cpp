// SPDX-License-Identifier: GPL-3.0-or-later
// The dome frame on the recording canvas: disc, diameters, the letter N, the horizon line at
// tilt 0 and the shadow stick.
#include <gtest/gtest.h>

#include <cmath>

#include "DiagramFixture.h"
#include "diagram/DrawDiagram.h"
#include "tests/support/RecordingCanvas.h"

namespace orvanta {
namespace {

using Kind = CanvasOp::Kind;
constexpr double tolerance = 0.01; // twips; positions reach the canvas as Single

struct DomeFrame : test::RecordedDrawing {
    // Draws a one-day view of the start-up day and returns the frame's two white diameters.
    std::vector<CanvasOp> Diameters()
    {
        s.diagramMode = 1;
        Draw();
        std::vector<CanvasOp> white;
        for (const CanvasOp& op : c.Only(Kind::Line))
            if (op.colour == Rgb(255, 255, 255))
                white.push_back(op);
        return white;
    }

    // The centre of the "N", from where it was printed and the recording canvas's metrics.
    test::Expected LetterCentre() const
    {
        for (const CanvasOp& op : c.ops)
            if (op.kind == Kind::Print && op.text == "N")
                return { op.x1 + c.CharWidth / 2, op.y1 + c.LineHeight / 2 };
        ADD_FAILURE() << "no N printed";
        return { 0, 0 };
    }
};

TEST_F(DomeFrame, StartsWithClsAndTheFilledDiscOutlinedInForeColor)
{
    s.diagramMode = 1;
    Draw();
    ASSERT_GE(c.ops.size(), 3u);
    EXPECT_EQ(c.ops[0].kind, Kind::BeginDrawing);
    EXPECT_EQ(c.ops[1].kind, Kind::Cls);
    const CanvasOp& disc = c.ops[2];
    ASSERT_EQ(disc.kind, Kind::Circle);
    EXPECT_EQ(disc.x1, 3750);
    EXPECT_EQ(disc.y1, 3465);
    EXPECT_EQ(disc.radius, 3150);
    EXPECT_FALSE(disc.colourGiven);
    ASSERT_TRUE(disc.aspect.has_value());
    EXPECT_FLOAT_EQ(*disc.aspect, static_cast<Single>(std::sin(static_cast<double>(s.viewTilt))));
    EXPECT_EQ(disc.drawStyle, 6);
    EXPECT_EQ(disc.fillStyle, 0);
    EXPECT_EQ(disc.fillColor, Rgb(128, 128, 128));
    EXPECT_EQ(c.ops.back().kind, Kind::EndDrawing);
    // Everything after the disc is drawn solid and unfilled except the hour marks.
    EXPECT_EQ(c.ops[3].drawStyle, 0);
    EXPECT_EQ(c.ops[3].fillStyle, 1);
}

TEST_F(DomeFrame, DiametersAtViewAzimuthZeroAndTiltTen)
{
    test::SetView(s, 0, 10);
    const std::vector<CanvasOp> d = Diameters();
    ASSERT_EQ(d.size(), 2u);
    const double squash = 3150 * std::sin(10 * s.degToRad);
    // North-south: from the near (south) rim straight up to the far (north) rim.
    EXPECT_NEAR(d[0].x1, 3750, tolerance);
    EXPECT_NEAR(d[0].y1, 3465 + squash, tolerance);
    EXPECT_NEAR(d[0].x2, 3750, tolerance);
    EXPECT_NEAR(d[0].y2, 3465 - squash, tolerance);
    // East-west: across the full width of the disc, from east (right) to west.
    EXPECT_NEAR(d[1].x1, 3750 + 3150, tolerance);
    EXPECT_NEAR(d[1].y1, 3465, tolerance);
    EXPECT_NEAR(d[1].x2, 3750 - 3150, tolerance);
    EXPECT_NEAR(d[1].y2, 3465, tolerance);
}

TEST_F(DomeFrame, PositiveViewAzimuthTurnsNorthClockwise)
{
    test::SetView(s, 90, 10);
    const std::vector<CanvasOp> d = Diameters();
    ASSERT_EQ(d.size(), 2u);
    EXPECT_NEAR(d[0].x2, 3750 + 3150, tolerance); // north at the right
    EXPECT_NEAR(d[0].y2, 3465, tolerance);
    EXPECT_NEAR(d[1].x1, 3750, tolerance); // east at the near side, below the centre
    EXPECT_GT(d[1].y1, 3465);
}

struct LetterCase {
    double azimuth, tilt;
    double distance; // from the centre along north, in letter gaps beyond the rim
    double x, y; // or the centre itself, given directly when distance < 0
};

TEST_F(DomeFrame, LetterNBeyondTheNorthRim)
{
    const double gap = 12 * 15; // (zoom + 11) pixels
    const double sin10 = std::sin(10 * std::acos(-1.0) / 180);
    const LetterCase cases[] = {
        // Looking north with a tilt: straight above the centre, pushed out by 3 - sin 10 gaps.
        { 0, 10, -1, 3750, 3465 - (3150 + gap * (3 - sin10)) * sin10 },
        // North to the right: one gap beyond the rim, on the horizontal through the centre.
        { 90, 10, -1, 3750 + 3150 + gap, 3465 },
        // No tilt, looking north: the far rim collapses onto the centre, and so does the letter.
        { 0, 0, -1, 3750, 3465 },
    };
    for (const LetterCase& lc : cases) {
        SCOPED_TRACE(::testing::Message() << "view azimuth " << lc.azimuth << ", tilt " << lc.tilt);
        c.ops.clear();
        test::SetView(s, lc.azimuth, lc.tilt);
        Diameters();
        const test::Expected centre = LetterCentre();
        EXPECT_NEAR(centre.x, lc.x, 0.05);
        EXPECT_NEAR(centre.y, lc.y, 0.05);
    }
}

TEST_F(DomeFrame, HorizonLineOnlyWithoutTilt)
{
    for (const double tilt : { 0.0, 10.0, 20.0 }) {
        SCOPED_TRACE(::testing::Message() << "tilt " << tilt);
        c.ops.clear();
        test::SetView(s, 55, tilt);
        Diameters();
        std::vector<CanvasOp> black;
        for (const CanvasOp& op : c.Only(Kind::Line))
            if (!op.colourGiven)
                black.push_back(op);
        if (tilt != 0) {
            EXPECT_TRUE(black.empty());
            continue;
        }
        ASSERT_EQ(black.size(), 1u);
        EXPECT_EQ(black[0].x1, 3750 - 3150);
        EXPECT_EQ(black[0].y1, 3465);
        EXPECT_EQ(black[0].x2, 3750 + 3150);
        EXPECT_EQ(black[0].y2, 3465);
        // It comes after both diameters, so that it covers them.
        std::ptrdiff_t horizon = -1, lastDiameter = -1;
        for (std::size_t i = 0; i < c.ops.size(); ++i) {
            if (c.ops[i].kind != Kind::Line)
                continue;
            if (!c.ops[i].colourGiven)
                horizon = static_cast<std::ptrdiff_t>(i);
            else if (c.ops[i].colour == Rgb(255, 255, 255))
                lastDiameter = static_cast<std::ptrdiff_t>(i);
        }
        EXPECT_GT(horizon, lastDiameter);
    }
}

TEST_F(DomeFrame, ShadowStickIs630By30AtRadius3150)
{
    s.shadowOn = 1;
    s.shadowHour = 30; // no such sample: only the stick of the frame is drawn
    Diameters();
    const std::vector<CanvasOp> filled = c.Only(Kind::FilledBox);
    const std::vector<CanvasOp> boxes = c.Only(Kind::Box);
    ASSERT_EQ(filled.size(), 1u);
    ASSERT_EQ(boxes.size(), 1u);
    for (const CanvasOp& op : { filled[0], boxes[0] }) {
        EXPECT_EQ(op.x1, 3750 - 30);
        EXPECT_EQ(op.y1, 3465);
        EXPECT_EQ(op.x2, 3750 + 30);
        EXPECT_EQ(op.y2, 3465 - 630);
    }
    EXPECT_EQ(filled[0].colour, Rgb(255, 255, 255));
    EXPECT_EQ(boxes[0].colour, Rgb(20, 0, 0));
}

TEST_F(DomeFrame, StickSnapsToWholeVerticalPixels)
{
    // Zoom 4: a fifth of 5790 twips is 1158 = 77.2 pixels, drawn 77 pixels high.
    test::SetZoom(s, 4);
    s.shadowOn = 1;
    s.shadowHour = 30;
    Diameters();
    const std::vector<CanvasOp> filled = c.Only(Kind::FilledBox);
    ASSERT_EQ(filled.size(), 1u);
    EXPECT_EQ(filled[0].y1 - filled[0].y2, 77 * 15);
}

} // namespace
} // namespace orvanta
