// SPDX-License-Identifier: GPL-3.0-or-later
// At any density the window reports, the diagram's geometry stays within the 16-bit Integer: the
// diagram is drawn whole at every zoom and Copy > Picture puts it on the clipboard.
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <gtest/gtest.h>

#include "FormFixture.h"
#include "window/controls/PictureBox.h"
#include "window/controls/ScrollBar.h"

using namespace orvanta;
using namespace orvanta::test;

namespace {

struct DensityCase {
    double dpi;
    Integer twipsPerPixel; // as the layout measures the screen
};

void PrintTo(const DensityCase& c, std::ostream* out) { *out << c.dpi << " dpi"; }

class ScreenDensity : public ::testing::TestWithParam<DensityCase> { };

// The share of the picture's pixels that are not its white background.
double Inked(const QImage& image)
{
    qsizetype inked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            inked += image.pixel(x, y) != qRgb(255, 255, 255);
    return static_cast<double>(inked) / (static_cast<double>(image.width()) * image.height());
}

TEST_P(ScreenDensity, EveryZoomDrawsTheWholeDiagramAndCopiesIt)
{
    const DensityCase& c = GetParam();
    Form1 form(Screen { 1920, 1080, c.dpi, c.dpi });
    ASSERT_EQ(form.state.twipsPerPixelX, c.twipsPerPixel);
    ASSERT_EQ(form.state.twipsPerPixelY, c.twipsPerPixel);
    for (Integer zoom = 1; zoom <= 5; ++zoom) {
        form.HScroll7->SetValue(zoom);
        // In pixels the diagram is 360 + 140 a zoom step wide, three quarters as high less 14 a step
        // above 1, at any ratio; its image is that inside the 2-pixel border.
        const int width = 360 + 140 * zoom;
        const int height = 3 * width / 4 - 14 * (zoom - 1);
        EXPECT_EQ(form.state.diagramWidth, width * c.twipsPerPixel) << "zoom " << zoom;
        EXPECT_EQ(form.state.diagramHeight, height * c.twipsPerPixel) << "zoom " << zoom;
        EXPECT_GT(form.state.domeRadius, 0) << "zoom " << zoom;
        EXPECT_LT(form.state.domeCentreX + form.state.domeRadius, form.state.diagramWidth) << "zoom " << zoom;
        const QImage& picture = form.Picture1->Canvas().Image();
        ASSERT_EQ(picture.size(), QSize(width - 4, height - 4)) << "zoom " << zoom;
        EXPECT_GT(Inked(picture), 0.05) << "the year view is drawn, zoom " << zoom;

        QApplication::clipboard()->setText("before");
        form.CopPic->trigger();
        EXPECT_TRUE(QApplication::clipboard()->image() == picture) << "zoom " << zoom;
    }
}

INSTANTIATE_TEST_SUITE_P(Dpi, ScreenDensity,
    ::testing::Values(DensityCase { 96, 15 }, DensityCase { 48, 30 },
        // Below 48 dots per inch a pixel would be more than 30 twips and the zoom-5 diagram wider
        // than 32767 twips: the screen is measured as one of 48.
        DensityCase { 47, 30 }, DensityCase { 30, 30 }, DensityCase { 10, 30 },
        // Without Qt's own scaling a dense screen reports its dots per inch as they are.
        DensityCase { 144, 10 }, DensityCase { 288, 5 }, DensityCase { 1440, 1 },
        // Beyond 1440 a pixel would round to no twips at all: measured as 1440.
        DensityCase { 2880, 1 }, DensityCase { 4000, 1 }),
    [](const auto& test) { return std::to_string(static_cast<int>(test.param.dpi)) + "dpi"; });

} // namespace
