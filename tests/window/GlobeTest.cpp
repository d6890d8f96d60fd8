// SPDX-License-Identifier: GPL-3.0-or-later
// The globe indicator: its disc and grey lines, and the blue line of the observer's parallel.
#include "window/Globe.h"

#include <gtest/gtest.h>

#include "solar/Solar.h"
#include "state/Numeric.h"
#include "tests/support/ReadyState.h"
#include "tests/support/RecordingCanvas.h"

namespace orvanta {
namespace {

// The control panel at creation, 15 twips per pixel: Image3 at 1320 (width 990) inside Frame2 at
// 120, the latitude bar's top at 540.
constexpr GlobePlace place { 1320, 990, 120, 540 };

State Started()
{
    State s = test::ReadyState();
    s.twipsPerPixelX = s.twipsPerPixelY = 15;
    return s;
}

TEST(DrawGlobe, PlacesTheDiscBesideTheLatitudeBar)
{
    State s = Started();
    RecordingCanvas canvas;
    DrawGlobe(s, canvas, place);
    EXPECT_EQ(s.globeRadius, 360);
    EXPECT_EQ(s.globeCentreX, 1935);
    EXPECT_EQ(s.globeCentreY, 540);
    EXPECT_EQ(s.penColour, Rgb(192, 192, 192));
    EXPECT_EQ(canvas.DrawStyle, 0);
    EXPECT_EQ(canvas.FillStyle, 1);

    // A white disc outlined in the fore colour, then four grey lines.
    const auto circles = canvas.Only(CanvasOp::Kind::Circle);
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_EQ(circles[0].x1, 1935);
    EXPECT_EQ(circles[0].y1, 540);
    EXPECT_EQ(circles[0].radius, 360);
    EXPECT_FALSE(circles[0].colourGiven);
    EXPECT_EQ(circles[0].fillStyle, 0);
    EXPECT_EQ(circles[0].drawStyle, 6);
    EXPECT_EQ(circles[0].fillColor, Rgb(255, 255, 255));

    const auto lines = canvas.Only(CanvasOp::Kind::Line);
    ASSERT_EQ(lines.size(), 4u);
    for (const auto& line : lines)
        EXPECT_EQ(line.colour, Rgb(192, 192, 192));
    EXPECT_EQ(lines[0].x1, 1935); // the axis
    EXPECT_EQ(lines[0].y1, 180);
    EXPECT_EQ(lines[0].y2, 900);
    EXPECT_EQ(lines[1].x1, 1575); // the equator
    EXPECT_EQ(lines[1].x2, 2295);
    EXPECT_EQ(lines[1].y1, 540);
    EXPECT_LT(lines[2].y1, 540); // the northern tropic above the equator
    EXPECT_EQ(lines[2].y1, lines[2].y2);
    EXPECT_GT(lines[3].y1, 540);

    // The parallel of a tropic latitude lies exactly on the tropic that was drawn.
    const LineShape south = GlobeParallel(s, -23.45f);
    EXPECT_NEAR(south.Y1, lines[3].y1, 0.01);
    EXPECT_NEAR(south.X1, lines[3].x1, 0.01);
}

TEST(GlobeParallel, LiesOnTheParallel)
{
    State s = Started();
    RecordingCanvas canvas;
    DrawGlobe(s, canvas, place);
    const struct {
        Single latitude;
        Single x1, x2, y;
    } cases[] = {
        { -23.45f, 1604.73f, 2265.27f, 683.26f }, // the tropic of Capricorn, as drawn
        { 23.45f, 1604.73f, 2265.27f, 396.74f },
        { 0.0f, 1575.0f, 2295.0f, 540.0f },
        { 65.0f, 1782.86f, 2087.14f, 213.73f },
        { -65.0f, 1782.86f, 2087.14f, 866.27f },
    };
    for (const auto& c : cases) {
        const LineShape line = GlobeParallel(s, c.latitude);
        EXPECT_NEAR(line.X1, c.x1, 0.005) << c.latitude;
        EXPECT_NEAR(line.X2, c.x2, 0.005) << c.latitude;
        EXPECT_NEAR(line.Y1, c.y, 0.005) << c.latitude;
        EXPECT_EQ(line.Y2, line.Y1) << c.latitude;
    }
}

} // namespace
} // namespace orvanta
