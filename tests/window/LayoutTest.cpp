// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up places the panels and sizes the diagram from the screen; the zoom bar re-sizes it.
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <gtest/gtest.h>

#include "FormFixture.h"
#include "window/controls/ImageBox.h"
#include "window/controls/PictureBox.h"
#include "window/controls/Placement.h"
#include "window/controls/ScrollBar.h"

using namespace orvanta;
using namespace orvanta::test;

namespace {

void ExpectPlaced(const QWidget& control, TwipsRect expected)
{
    const TwipsRect r = Placement(control);
    EXPECT_FLOAT_EQ(r.Left, expected.Left) << control.objectName().toStdString() << " left";
    EXPECT_FLOAT_EQ(r.Top, expected.Top) << control.objectName().toStdString() << " top";
    EXPECT_FLOAT_EQ(r.Width, expected.Width) << control.objectName().toStdString() << " width";
    EXPECT_FLOAT_EQ(r.Height, expected.Height) << control.objectName().toStdString() << " height";
}

// The panels against the right edge of the screen, 8 pixels (measured vertically) from its top and
// from each other, the photograph beneath them over the full height at its own aspect, and the
// diagram a quarter of the free height down, lifted 120 twips: for the screens the window meets.
struct ScreenCase {
    const char* what;
    Screen screen;
    std::int32_t widthTwips, heightTwips;
    Integer twipsPerPixel;
    TwipsRect picture3, picture5, image1, picture1;
    int picture3PixelLeft; // the nearest whole pixel of its left edge
};

class ScreenLayout : public ::testing::TestWithParam<ScreenCase> { };

TEST_P(ScreenLayout, PlacesThePanelsFromTheScreen)
{
    const ScreenCase& c = GetParam();
    Form1 form(c.screen);
    EXPECT_EQ(form.state.screenWidth, c.widthTwips);
    EXPECT_EQ(form.state.screenHeight, c.heightTwips);
    EXPECT_EQ(form.state.twipsPerPixelX, c.twipsPerPixel);
    EXPECT_EQ(form.state.twipsPerPixelY, c.twipsPerPixel);
    ExpectPlaced(*form.Picture3, c.picture3);
    ExpectPlaced(*form.Picture5, c.picture5);
    ExpectPlaced(*form.Image1, c.image1);
    ExpectPlaced(*form.Picture1, c.picture1);
    EXPECT_EQ(form.Picture3->geometry().left(), c.picture3PixelLeft);
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenLayout,
    ::testing::Values(
        ScreenCase { "at15Twips", screen1024at15, 15360, 11520, 15, { 12585, 120, 2655, 4035 },
            { 12585, 4275, 2655, 3915 }, { 7680, 0, 7680, 11520 }, { 120, 1353.75f, 7500, 5625 }, 839 },
        // The margin is 96 twips; the diagram's top (9216 - 4500) / 4 - 120.
        ScreenCase { "at12Twips", screen1024at12, 12288, 9216, 12, { 9537, 96, 2655, 4035 },
            { 9537, 4227, 2655, 3915 }, { 6144, 0, 6144, 9216 }, { 96, 1059, 6000, 4500 }, 795 },
        // Wider than 2184 pixels: more than 32767 twips, which the screen's fields hold in 32 bits.
        ScreenCase { "widerThan2184Pixels", Screen { 3840, 2160, 96, 96 }, 57600, 32400, 15,
            { 54825, 120, 2655, 4035 }, { 54825, 4275, 2655, 3915 }, { 57600 - 21600, 0, 21600, 32400 },
            { 120, 6573.75f, 7500, 5625 }, 3655 }),
    [](const auto& c) { return std::string(c.param.what); });

TEST(Layout, AtFifteenTwipsTheControlsStandOnTheNearestWholePixels)
{
    Form1 form(screen1024at15);
    EXPECT_EQ(form.Picture3->geometry(), QRect(839, 8, 177, 269));
    EXPECT_EQ(form.Picture5->geometry(), QRect(839, 285, 177, 261));
    EXPECT_EQ(form.Image1->geometry(), QRect(512, 0, 512, 768));
    EXPECT_EQ(form.Picture1->geometry(), QRect(8, 90, 500, 375));
    EXPECT_EQ(form.Picture1->Canvas().Image().size(), QSize(496, 371)) << "the inner area, inside the border";
}

struct ZoomCase {
    Screen screen;
    Integer zoom;
    Integer width, height, radius, centreX, centreY;
    Single fontSize;
};

class ZoomLayout : public ::testing::TestWithParam<ZoomCase> { };

TEST_P(ZoomLayout, SizesTheDiagramAndTheDome)
{
    const ZoomCase& c = GetParam();
    Form1 form(c.screen);
    form.HScroll7->SetValue(c.zoom);
    EXPECT_EQ(form.state.zoom, c.zoom);
    EXPECT_EQ(form.state.diagramWidth, c.width);
    EXPECT_EQ(form.state.diagramHeight, c.height);
    EXPECT_EQ(form.state.domeRadius, c.radius);
    EXPECT_EQ(form.state.domeCentreX, c.centreX);
    EXPECT_EQ(form.state.domeCentreY, c.centreY);
    EXPECT_EQ(form.Picture1->Canvas().FontSize, c.fontSize);
    EXPECT_EQ(Placement(*form.Picture1).Width, c.width);
    EXPECT_EQ(Placement(*form.Picture1).Height, c.height);
    EXPECT_EQ(form.Label2->text().toStdString(), std::to_string(c.zoom));
}

INSTANTIATE_TEST_SUITE_P(Zooms, ZoomLayout,
    ::testing::Values(ZoomCase { screen1024at15, 1, 7500, 5625, 3150, 3750, 3465, 8 },
        ZoomCase { screen1024at15, 2, 9600, 6990, 4035, 4800, 4440, 10 },
        ZoomCase { screen1024at15, 3, 11700, 8355, 4920, 5850, 5415, 10 },
        ZoomCase { screen1024at15, 4, 13800, 9720, 5790, 6900, 6375, 12 },
        ZoomCase { screen1024at15, 5, 15900, 11085, 6675, 7950, 7350, 12 },
        ZoomCase { screen1024at12, 1, 6000, 4500, 2520, 3000, 2772, 8 },
        ZoomCase { screen1024at12, 5, 12720, 8868, 5340, 6360, 5880, 12 }));

TEST(Layout, AtZoom5TheDiagramStopsAtTheTopMarginAndStaysBeneathThePanels)
{
    Form1 form(screen1024at15);
    const int draws = form.refreshes.diagram;
    const int tables = form.refreshes.table;
    const QImage globe = form.Picture3->Canvas().Image();
    form.HScroll7->SetValue(5);
    ExpectPlaced(*form.Picture1, { 120, 120, 15900, 11085 }); // computed top -491.25
    EXPECT_EQ(form.refreshes.diagram, draws + 1) << "the zoom handler redraws once";
    EXPECT_EQ(form.refreshes.table, tables) << "the table does not depend on the zoom";
    ExpectPlaced(*form.Picture3, { 12585, 120, 2655, 4035 });
    ExpectPlaced(*form.Image1, { 7680, 0, 7680, 11520 });
    EXPECT_EQ(form.Picture3->Canvas().Image(), globe) << "the globe is not redrawn";

    // The diagram now reaches under the side panels: they stay on top, the photograph beneath.
    form.resize(1024, 768 + form.menuBar()->sizeHint().height());
    form.show();
    ASSERT_GE(form.Inner->height(), 768);
    for (QWidget* panel : { static_cast<QWidget*>(form.Picture3), static_cast<QWidget*>(form.Picture5) }) {
        const QPoint inside = panel->geometry().topLeft() + QPoint(1, 1);
        ASSERT_TRUE(form.Picture1->geometry().contains(inside));
        EXPECT_EQ(form.Inner->childAt(inside), panel);
    }
    // Below the diagram, clear of the bar along the bottom that scrolls the window across to the
    // diagram's right edge, 1068 pixels from the left.
    const QPoint photo(1020, 750);
    EXPECT_EQ(form.Inner->childAt(photo), form.Image1);
    EXPECT_EQ(form.Inner->childAt(QPoint(1020, 740)), form.Picture1) << "the diagram covers the photograph";
}

// On a screen narrower than the panels (320 pixels at 192 dots per inch, 8 twips a pixel) the panels
// begin left of the screen's edge, as computed: 2400 - 64 - 2655 = -319 twips, the nearest whole pixel
// -40. The inner area begins the layout's margin before them, so that they can be scrolled to, and the
// rest of the contents stand as far off: the diagram, 64 twips (8 pixels) from the layout's edge, 48
// pixels further right than that.
TEST(Layout, OnAScreenNarrowerThanThePanelsTheyKeepTheirPlaceAndTheContentsBeginBeforeThem)
{
    Form1 form(Screen { 320, 240, 192, 192 });
    ASSERT_EQ(form.state.twipsPerPixelX, 8);
    ExpectPlaced(*form.Picture3, { -319, 64, 2655, 4035 });
    ExpectPlaced(*form.Picture5, { -319, 4163, 2655, 3915 });
    ExpectPlaced(*form.Picture1, { 64, 64, 4000, 3000 });
    EXPECT_EQ(form.Picture3->x(), 8);
    EXPECT_EQ(form.Picture5->x(), 8);
    EXPECT_EQ(form.Picture1->x(), 8 + 40 + 8);
    EXPECT_EQ(form.Picture3->y(), 8) << "above, the contents begin at the layout's edge";
}

TEST(Layout, TheTopMarginLimitsOnlyATopBelowIt)
{
    // Screen heights at which the zoom-1 top computes to just below, exactly at and above 8 pixels.
    const struct {
        int height;
        Single top;
    } cases[] = { { 438, 120 }, { 439, 120 }, { 440, 123.75f } };
    for (const auto& c : cases) {
        Form1 form(Screen { 1024, c.height, 96, 96 });
        EXPECT_FLOAT_EQ(Placement(*form.Picture1).Top, c.top) << c.height << " pixels high";
    }
}

TEST(Layout, ZoomingInAndBackRestoresTheZoom1Geometry)
{
    Form1 form(screen1024at15);
    const State before = form.state;
    const TwipsRect placed = Placement(*form.Picture1);
    const QSize image = form.Picture1->Canvas().Image().size();
    form.HScroll7->SetValue(2);
    ASSERT_EQ(form.state.diagramWidth, 9600);
    form.HScroll7->SetValue(1);
    EXPECT_EQ(form.state.diagramWidth, before.diagramWidth);
    EXPECT_EQ(form.state.diagramHeight, before.diagramHeight);
    EXPECT_EQ(form.state.domeRadius, before.domeRadius);
    EXPECT_EQ(form.state.domeCentreX, before.domeCentreX);
    EXPECT_EQ(form.state.domeCentreY, before.domeCentreY);
    EXPECT_EQ(form.Picture1->Canvas().FontSize, 8);
    ExpectPlaced(*form.Picture1, placed);
    EXPECT_EQ(form.Picture1->Canvas().Image().size(), image);
    EXPECT_EQ(form.Label2->text(), "1");
}

} // namespace
