// SPDX-License-Identifier: GPL-3.0-or-later
// The diagram on the Qt canvas: exact colours where the picture promises them, the stick's
// width, identical redraws, and the same geometry at device pixel ratio 2.
#include <gtest/gtest.h>

#include <cmath>

#include "DiagramFixture.h"
#include "diagram/DrawDiagram.h"
#include "diagram/canvas/QtCanvas.h"

namespace orvanta {
namespace {

const QRgb yellow = qRgb(255, 255, 0);
const QRgb white = qRgb(255, 255, 255);
const QRgb discGrey = qRgb(128, 128, 128);
const QRgb stickBorder = qRgb(20, 0, 0);

struct DiagramPixels : ::testing::TestWithParam<qreal> {
    State s = test::StartUpState();
    QtCanvas c { Rgb(255, 255, 255), 15, 15 };

    DiagramPixels()
    {
        // Looking north: the diameters run along the pixel rows and columns, and the path of
        // a southern winter day stays on the far half of the disc.
        test::SetView(s, 0, 10);
        s.diagramMode = 1;
        c.SetSize(s.diagramWidth, s.diagramHeight, 2, GetParam());
    }
    int r() const { return static_cast<int>(GetParam()); }
    void Draw() { DrawDiagram(s, c, test::startLatitudeText, test::startDateText); }

    // The colour of the model pixel that holds the point (twips), the same over all its
    // device pixels.
    QRgb At(double x, double y) const
    {
        const int px = static_cast<int>(std::floor(x / 15)) * r();
        const int py = static_cast<int>(std::floor(y / 15)) * r();
        const QRgb first = c.Image().pixel(px, py);
        for (int dy = 0; dy < r(); ++dy)
            for (int dx = 0; dx < r(); ++dx)
                EXPECT_EQ(c.Image().pixel(px + dx, py + dy), first) << "at " << x << ", " << y;
        return first;
    }
};

INSTANTIATE_TEST_SUITE_P(Ratio, DiagramPixels, ::testing::Values(1.0, 2.0),
    [](const auto& ratio) { return ratio.param == 1 ? "One" : "Two"; });

TEST_P(DiagramPixels, HourMarksYellowDiametersWhiteDiscGrey)
{
    Draw();
    ASSERT_GT(s.lastSampleIndex, 2);
    for (int i = 1; i < s.lastSampleIndex; ++i) {
        const test::Expected mark = test::SkyPointOf(s, s.sampleAltitude[i], s.sampleAzimuth[i]);
        EXPECT_EQ(At(mark.x, mark.y), yellow) << "hour " << s.sampleHour[i];
    }
    for (const double d : { 0.25, 0.5, 0.75 }) {
        EXPECT_EQ(At(3750, 3465 + d * 3150 * std::sin(10 * s.degToRad)), white) << "south half, " << d;
        EXPECT_EQ(At(3750 - d * 3150, 3465), white) << "west half, " << d;
    }
    EXPECT_EQ(At(3750 - 1500, 3465 + 150), discGrey);
    EXPECT_EQ(At(3750 + 1500, 3465 + 300), discGrey);
    EXPECT_EQ(At(100, 100), white); // the background, away from the text
}

TEST_P(DiagramPixels, StickFivePixelsWideFromTheCentreUp)
{
    test::SetView(s, 55, 10); // the "N" away from the stick's top
    s.shadowOn = 1;
    Draw();
    const int x = 250; // the centre column
    for (const double y : { 3465.0 - 300, 3465.0 - 450, 3465.0 - 615 }) {
        EXPECT_EQ(At((x - 2) * 15, y), stickBorder) << y;
        for (int dx = -1; dx <= 1; ++dx)
            EXPECT_EQ(At((x + dx) * 15, y), white) << y;
        EXPECT_EQ(At((x + 2) * 15, y), stickBorder) << y;
        EXPECT_NE(At((x - 3) * 15, y), stickBorder) << y;
        EXPECT_NE(At((x + 3) * 15, y), stickBorder) << y;
    }
    for (int dx = -2; dx <= 2; ++dx) { // top and bottom rows, 42 pixels apart
        EXPECT_EQ(At((x + dx) * 15, 3465 - 630), stickBorder);
        EXPECT_EQ(At((x + dx) * 15, 3465), stickBorder);
    }
    EXPECT_NE(At(x * 15, 3465 - 645), stickBorder);
}

TEST_P(DiagramPixels, UnchangedRedrawGivesTheIdenticalImage)
{
    s.diagramMode = 12;
    test::SetView(s, 55, 10);
    Draw();
    const QImage first = c.Image();
    Draw();
    EXPECT_TRUE(first == c.Image());
    // Nothing of a different drawing survives the next one.
    s.diagramMode = 1;
    s.shadowOn = 1;
    s.shadowHour = 15;
    Draw();
    EXPECT_FALSE(first == c.Image());
    s.diagramMode = 12;
    s.shadowOn = 0;
    Draw();
    EXPECT_TRUE(first == c.Image());
}

TEST(DiagramPainting, OnePaintingSessionPerDrawing)
{
    State s = test::StartUpState();
    QtCanvas c(Rgb(255, 255, 255), 15, 15);
    c.SetSize(s.diagramWidth, s.diagramHeight, 2);
    int changes = 0;
    c.SetChangedHandler([&] { ++changes; });
    DrawDiagram(s, c, test::startLatitudeText, test::startDateText);
    EXPECT_EQ(changes, 1); // not once for each of its thousand operations
}

TEST(DiagramPixelsAtRatioTwo, SameGeometryAtTwiceThePixels)
{
    State s = test::StartUpState();
    test::SetView(s, 0, 10);
    s.diagramMode = 1;
    s.shadowOn = 1;
    s.shadowHour = 30; // the stick without a shadow
    QtCanvas one(Rgb(255, 255, 255), 15, 15), two(Rgb(255, 255, 255), 15, 15);
    one.SetSize(s.diagramWidth, s.diagramHeight, 2, 1.0);
    two.SetSize(s.diagramWidth, s.diagramHeight, 2, 2.0);
    State s2 = s;
    DrawDiagram(s, one, test::startLatitudeText, test::startDateText);
    DrawDiagram(s2, two, test::startLatitudeText, test::startDateText);
    ASSERT_EQ(two.Image().size(), one.Image().size() * 2);
    // The near half of the disc (rim, fill, the south diameter) and the stick, pixel for pixel:
    // each pixel at ratio 1 is a 2 x 2 block of the same colour at ratio 2.
    const auto expectSame = [&](int x0, int x1, int y0, int y1) {
        int differ = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const QRgb a = one.Image().pixel(x, y);
                for (int d = 0; d < 4; ++d)
                    differ += two.Image().pixel(2 * x + d % 2, 2 * y + d / 2) != a;
            }
        return differ;
    };
    EXPECT_EQ(expectSame(0, one.Image().width() - 1, 232, 270), 0);
    EXPECT_EQ(expectSame(244, 256, 197, 231), 0); // below the "N", which is antialiased
    EXPECT_EQ(one.Image().pixel(250, 250), white); // the south diameter is in it
    EXPECT_EQ(one.Image().pixel(248, 200), stickBorder); // and the stick
}

} // namespace
} // namespace orvanta
