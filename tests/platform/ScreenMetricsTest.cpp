// SPDX-License-Identifier: GPL-3.0-or-later
// The screen in twips and in pixels, for any resolution and density.
#include <QGuiApplication>
#include <QScreen>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

#include "platform/ScreenMetrics.h"

using namespace orvanta;

namespace {

TEST(ScreenMetrics, TwipsAre1440ToTheLogicalInch)
{
    const struct {
        Screen screen;
        std::int32_t widthTwips, heightTwips;
        Integer ratioX, ratioY;
    } cases[] = {
        { { 1024, 768, 96, 96 }, 15360, 11520, 15, 15 },
        { { 1024, 768, 120, 120 }, 12288, 9216, 12, 12 },
        { { 1920, 1080, 96, 96 }, 28800, 16200, 15, 15 },
        { { 2560, 1440, 96, 96 }, 38400, 21600, 15, 15 }, // beyond 16 bits
        { { 1280, 1024, 144, 72 }, 12800, 20480, 10, 20 },
        // Beyond the layout's range a screen is measured at its nearest end: 48 or 1440 per inch.
        { { 1920, 1080, 48, 48 }, 57600, 32400, 30, 30 },
        { { 1920, 1080, 47, 47 }, 57600, 32400, 30, 30 },
        { { 1920, 1080, 30, 96 }, 57600, 16200, 30, 15 },
        { { 1920, 1080, 1440, 1440 }, 1920, 1080, 1, 1 },
        { { 1920, 1080, 3000, 2880 }, 1920, 1080, 1, 1 },
    };
    for (const auto& c : cases) {
        const ScreenMetrics m = Measure(c.screen);
        EXPECT_EQ(m.widthTwips, c.widthTwips) << c.screen.width << " x " << c.screen.height;
        EXPECT_EQ(m.heightTwips, c.heightTwips);
        EXPECT_EQ(m.horizontalResolution, c.screen.width);
        EXPECT_EQ(m.verticalResolution, c.screen.height);
        EXPECT_EQ(TwipsPerPixel(m.widthTwips, m.horizontalResolution), c.ratioX);
        EXPECT_EQ(TwipsPerPixel(m.heightTwips, m.verticalResolution), c.ratioY);
    }
}

TEST(ScreenMetrics, ReadsTheRealScreenInLogicalPixels)
{
    const QScreen* real = QGuiApplication::primaryScreen();
    ASSERT_NE(real, nullptr);
    const Screen s = PrimaryScreen();
    EXPECT_EQ(s.width, real->geometry().width());
    EXPECT_EQ(s.height, real->geometry().height());
    EXPECT_EQ(s.logicalDpiX, real->logicalDotsPerInchX());
    EXPECT_EQ(s.availableWidth, real->availableGeometry().width());
    EXPECT_EQ(s.availableHeight, real->availableGeometry().height());
    const ScreenMetrics m = Measure(s);
    EXPECT_EQ(m.widthTwips, static_cast<std::int32_t>(s.width * 1440 / s.logicalDpiX));
}

TEST(ScreenMetrics, WindowsMayTakeTheAvailableAreaOrTheWholeScreenWhereNoneIsGiven)
{
    const ScreenMetrics panel = Measure({ 1920, 1080, 96, 96, 1880, 1040 });
    EXPECT_EQ(panel.availableWidth, 1880);
    EXPECT_EQ(panel.availableHeight, 1040);
    const ScreenMetrics whole = Measure({ 1920, 1080, 96, 96 });
    EXPECT_EQ(whole.availableWidth, 1920);
    EXPECT_EQ(whole.availableHeight, 1080);
}

// Whatever ratio the toolkit settles on, the pictures are drawn at one from 1 to 4: the diagram's
// image stays within 1060 x 739 x 16 pixels, and a picture is never drawn below its model pixels.
TEST(ScreenMetrics, PicturesAreDrawnAtRatiosFromOneToFour)
{
    const double infinity = std::numeric_limits<double>::infinity();
    const struct {
        double screen, drawn;
    } cases[] = {
        { 1, 1 },
        { 1.25, 1.25 },
        { 1.5, 1.5 },
        { 2, 2 },
        { 3.5, 3.5 },
        { 4, 4 },
        { 4.1666666666666667, 4 }, // 400 dots per inch
        { 1041.6666666666667, 4 }, // 100000 dots per inch
        { infinity, 4 },
        { 0.5, 1 },
        { 0, 1 },
        { -infinity, 1 },
        { std::nan(""), 1 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(DrawingRatio(c.screen), c.drawn) << "at a screen's ratio of " << c.screen;
}

} // namespace
