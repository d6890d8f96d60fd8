// SPDX-License-Identifier: GPL-3.0-or-later
// The ellipse kept as a ready image covers exactly the pixels the direct drawing covers, at whole
// device pixel ratios.
#include <gtest/gtest.h>

#include "diagram/canvas/Painting.h"

namespace orvanta {
namespace {

// Paints each ellipse directly on one white image and through an EllipseCache on a copy of it,
// then requires the two images to be equal. The cache is new for each case, so its first Draw
// finds nothing kept from another case and the second repeats the same request on top. The colours
// are opaque, so this repeat must leave the picture as it was.
TEST(EllipseCache, SamePixelsAsTheDirectDrawing)
{
    struct Case {
        double a, b;
        int width;
        bool filled;
    };
    const Case cases[] = { { 2, 2, 1, true }, { 2, 2, 1, false }, { 3.5, 1.2, 1, true }, { 7, 0, 1, true },
        { 0, 0, 1, true }, { 5, 4.49, 3, true }, { 16, 16, 1, true }, { 12.3, 2.7, 1, false } };
    for (const qreal ratio : { 1.0, 2.0 })
        for (const Case& cs : cases) {
            SCOPED_TRACE(::testing::Message() << "ratio " << ratio << ", " << cs.a << " by " << cs.b
                                              << ", width " << cs.width << (cs.filled ? ", filled" : ""));
            QImage direct(static_cast<int>(60 * ratio), static_cast<int>(60 * ratio), QImage::Format_RGB32);
            direct.setDevicePixelRatio(ratio);
            direct.fill(Qt::white);
            QImage cached = direct;
            const std::optional<QColor> fill
                = cs.filled ? std::optional<QColor>(QColor(255, 255, 0)) : std::nullopt;
            {
                QPainter p(&direct);
                painting::Ellipse(p, 30, 29, cs.a, cs.b, cs.width, QColor(128, 128, 128), fill);
            }
            painting::EllipseCache cache;
            {
                QPainter p(&cached);
                cache.Draw(p, 30, 29, cs.a, cs.b, cs.width, QColor(128, 128, 128), fill);
                cache.Draw(p, 30, 29, cs.a, cs.b, cs.width, QColor(128, 128, 128), fill); // from the cache
            }
            EXPECT_TRUE(direct == cached);
            // Two blank images would also be equal, so the row through the centre is checked for a
            // real outline. Half axis 5 with width 3 gives 30 + int(6.5) = 36: pixel 36 is grey
            // and 37 white.
            const int rim = 30 + static_cast<int>(cs.a + cs.width / 2.0); // the right end of the middle row
            EXPECT_EQ(direct.pixel(static_cast<int>(rim * ratio), static_cast<int>(29 * ratio)),
                qRgb(128, 128, 128));
            EXPECT_EQ(direct.pixel(static_cast<int>((rim + 1) * ratio), static_cast<int>(29 * ratio)),
                qRgb(255, 255, 255));
        }
}

} // namespace
} // namespace orvanta
