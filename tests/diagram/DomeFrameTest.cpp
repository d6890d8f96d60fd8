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

using Kind = Recorded::Kind;
using test::InTwip;

struct DomeFrame : test::RecordedDrawing {
    // The primitives of one kind drawn in one colour.
    std::vector<Recorded> InColour(Kind kind, Double colour) const
    {
        std::vector<Recorded> found;
        for (const Recorded& p : c.Only(kind))
            if (p.colour == colour)
                found.push_back(p);
        return found;
    }

    // Draws a one-day view of the start-up day and returns the frame's two white diameters.
    std::vector<Recorded> Diameters()
    {
        s.diagramMode = 1;
        Draw();
        return InColour(Kind::Stroke, Rgb(255, 255, 255));
    }

    // The centre of the "N", from where it was printed and the recording canvas's metrics.
    test::Expected LetterCentre() const
    {
        for (const Recorded& p : c.Only(Kind::Text))
            if (p.text == "N")
                return { p.atX + c.CharWidth / 2, p.atY + c.LineHeight / 2 };
        ADD_FAILURE() << "no N printed";
        return { 0, 0 };
    }
};

TEST_F(DomeFrame, StartsWithClsAndTheFilledDiscOutlinedInForeColor)
{
    s.diagramMode = 1;
    Draw();
    const std::vector<Recorded>& p = c.primitives;
    ASSERT_GE(p.size(), 4u);
    EXPECT_EQ(p[0].kind, Kind::Open);
    EXPECT_EQ(p[1].kind, Kind::Clear);
    const Recorded& disc = p[2];
    ASSERT_EQ(disc.kind, Kind::Ellipse);
    EXPECT_EQ(disc.x1, 3750);
    EXPECT_EQ(disc.y1, 3465);
    EXPECT_EQ(disc.a, 3150);
    EXPECT_FLOAT_EQ(
        static_cast<Single>(disc.b / disc.a), static_cast<Single>(std::sin(static_cast<double>(s.viewTilt))));
    EXPECT_EQ(disc.colour, c.ForeColor);
    EXPECT_EQ(disc.fill, Rgb(128, 128, 128));
    EXPECT_EQ(disc.drawStyle, 6);
    EXPECT_EQ(disc.fillStyle, 0);
    EXPECT_EQ(disc.fillColor, Rgb(128, 128, 128));
    EXPECT_EQ(p.back().kind, Kind::Close);
    // Everything after the disc is drawn solid and unfilled except the hour marks.
    EXPECT_EQ(p[3].drawStyle, 0);
    EXPECT_EQ(p[3].fillStyle, 1);
}

TEST_F(DomeFrame, DiametersAtViewAzimuthZeroAndTiltTen)
{
    test::SetView(s, 0, 10);
    const std::vector<Recorded> d = Diameters();
    ASSERT_EQ(d.size(), 2u);
    const double squash = 3150 * std::sin(10 * s.degToRad);
    // North-south: from the near (south) rim straight up to the far (north) rim.
    EXPECT_TRUE(InTwip(d[0].x1, d[0].y1, { 3750, 3465 + squash }));
    EXPECT_TRUE(InTwip(d[0].x2, d[0].y2, { 3750, 3465 - squash }));
    // East-west: across the full width of the disc, from east (right) to west.
    EXPECT_TRUE(InTwip(d[1].x1, d[1].y1, { 3750 + 3150, 3465 }));
    EXPECT_TRUE(InTwip(d[1].x2, d[1].y2, { 3750 - 3150, 3465 }));
}

TEST_F(DomeFrame, PositiveViewAzimuthTurnsNorthClockwise)
{
    test::SetView(s, 90, 10);
    const std::vector<Recorded> d = Diameters();
    ASSERT_EQ(d.size(), 2u);
    EXPECT_TRUE(InTwip(d[0].x2, d[0].y2, { 3750 + 3150, 3465 })); // north at the right
    EXPECT_TRUE(InTwip(d[1].x1, 3750)); // east at the near side, below the centre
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
        c.primitives.clear();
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
        c.primitives.clear();
        test::SetView(s, 55, tilt);
        Diameters();
        const std::vector<Recorded> black = InColour(Kind::Stroke, c.ForeColor);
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
        for (std::size_t i = 0; i < c.primitives.size(); ++i) {
            const Recorded& p = c.primitives[i];
            if (p.kind != Kind::Stroke)
                continue;
            if (p.colour == c.ForeColor)
                horizon = static_cast<std::ptrdiff_t>(i);
            else if (p.colour == Rgb(255, 255, 255))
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
    // A white bar inside a near-black outline of one pixel.
    const std::vector<Recorded> filled = InColour(Kind::Fill, Rgb(255, 255, 255));
    const std::vector<Recorded> frames = c.Only(Kind::Frame);
    ASSERT_EQ(filled.size(), 1u);
    ASSERT_EQ(frames.size(), 1u);
    for (const Recorded& p : { filled[0], frames[0] }) {
        EXPECT_EQ(p.x1, 3750 - 30);
        EXPECT_EQ(p.y1, 3465 - 630);
        EXPECT_EQ(p.x2, 3750 + 30);
        EXPECT_EQ(p.y2, 3465);
    }
    EXPECT_EQ(frames[0].colour, Rgb(20, 0, 0));
    EXPECT_EQ(frames[0].width, 1);
}

TEST_F(DomeFrame, StickSnapsToWholeVerticalPixels)
{
    // Zoom 4: a fifth of 5790 twips is 1158 = 77.2 pixels, drawn 77 pixels high.
    test::SetZoom(s, 4);
    s.shadowOn = 1;
    s.shadowHour = 30;
    Diameters();
    const std::vector<Recorded> filled = InColour(Kind::Fill, Rgb(255, 255, 255));
    ASSERT_EQ(filled.size(), 1u);
    EXPECT_EQ(filled[0].y2 - filled[0].y1, 77 * 15);
}

} // namespace
} // namespace orvanta
