// SPDX-License-Identifier: GPL-3.0-or-later
// An ellipse written as runs straight into the image covers exactly the pixels the painter fills for
// it, at device pixel ratios 1 and 2, inside the image and cut by its edges.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "diagram/canvas/ImagePixels.h"
#include "diagram/canvas/Painting.h"
#include "diagram/canvas/PixelGeometry.h"

namespace orvanta {
namespace {

TEST(ImagePixels, EllipseRunsArePaintersPixels)
{
    struct Case {
        int cx, cy;
        double a, b;
        int width;
        bool filled;
    };
    const Case cases[] = {
        { 20, 20, 2, 2, 1, true }, // an hour mark
        { 20, 20, 2, 2, 1, false }, { 24, 18, 17.5, 6.2, 1, true }, // a disc seen obliquely
        { 20, 20, 7, 0, 1, true }, // flat: a row
        { 20, 20, 5, 4.49, 3, true }, // a wide pen
        { 1, 2, 6, 5, 1, true }, // cut by the top left corner
        { 38, 37, 6, 5, 1, false }, // cut by the bottom right corner
        { 20, 20, 40, 30, 1, true }, // larger than the image
    };
    for (const int ratio : { 1, 2 })
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << "ratio " << ratio << ", at " << c.cx << "," << c.cy << ", "
                                              << c.a << " by " << c.b << ", width " << c.width);
            QImage painted(40 * ratio, 40 * ratio, QImage::Format_RGB32);
            painted.setDevicePixelRatio(ratio);
            painted.fill(Qt::white);
            QImage written = painted;
            const QColor outline(128, 128, 128), fill(255, 255, 0);
            {
                QPainter p(&painted);
                painting::Ellipse(p, c.cx, c.cy, c.a, c.b, c.width, outline,
                    c.filled ? std::optional<QColor>(fill) : std::nullopt);
            }
            pixels::Ellipse(written, ratio, c.cx, c.cy, raster::EllipseRows(c.a, c.b, c.width), outline.rgb(),
                c.filled ? std::optional<QRgb>(fill.rgb()) : std::nullopt);
            EXPECT_TRUE(painted == written);
            int coloured = 0;
            for (int y = 0; y < painted.height(); ++y)
                for (int x = 0; x < painted.width(); ++x)
                    coloured += painted.pixel(x, y) != qRgb(255, 255, 255);
            EXPECT_GT(coloured, 0);
        }
}

} // namespace
} // namespace orvanta
