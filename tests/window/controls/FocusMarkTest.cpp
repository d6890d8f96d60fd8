// SPDX-License-Identifier: GPL-3.0-or-later
// A bordered picture box with the focus marks every device pixel of its border and none of its
// image, at device pixel ratios 1, 1.5 and 2 (screens.json at 96, 144 and 192 dots per inch).
#include <QApplication>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>
#include <string>

#include "state/Numeric.h"
#include "window/controls/PictureBox.h"

namespace orvanta {
namespace {

struct RatioCase {
    const char* screen;
    qreal ratio;
    int border; // device pixels on each side: the two-pixel border at that ratio
};

class FocusMark : public ::testing::TestWithParam<RatioCase> { };

TEST_P(FocusMark, CoversTheBorderAndNoPixelOfTheImage)
{
    const RatioCase& c = GetParam();
    QScreen* screen = nullptr;
    for (QScreen* s : QGuiApplication::screens())
        if (s->name() == QLatin1String(c.screen))
            screen = s;
    ASSERT_NE(screen, nullptr) << c.screen << " is described in screens.json";

    QWidget window;
    window.setScreen(screen);
    window.move(screen->geometry().topLeft());
    window.resize(200, 150);
    // Red behind, a green image: a pixel that is neither image nor mark shows.
    auto* box = new PictureBox(PictureBox::Border::Sunken, QColor(255, 0, 0), &window);
    box->setGeometry(10, 10, 21, 15);
    box->KeepDrawings(Rgb(0, 160, 0), 15, 15);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    box->SizeImage(21 * 15, 15 * 15); // the image at the screen's ratio
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    box->setFocus();
    ASSERT_EQ(box->devicePixelRatioF(), c.ratio);

    const QImage& image = box->Canvas().Image();
    const QImage shown = box->grab().toImage();
    const QColor highlight = box->palette().color(QPalette::Highlight);
    const QRect imageAt(c.border, c.border, image.width(), image.height());
    ASSERT_GE(shown.width(), imageAt.right() + 1 + c.border);
    ASSERT_GE(shown.height(), imageAt.bottom() + 1 + c.border);
    // Of each kind of wrong pixel, how many and where the first is.
    struct Wrong {
        int count = 0;
        std::string first;
    } inImage {}, border {};
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const bool inside = imageAt.contains(x, y);
            const QColor pixel = shown.pixelColor(x, y);
            if (inside ? pixel == image.pixelColor(x - c.border, y - c.border) : pixel == highlight)
                continue;
            Wrong& wrong = inside ? inImage : border;
            if (wrong.count++ == 0)
                wrong.first = QString("(%1,%2), %3").arg(x).arg(y).arg(pixel.name()).toStdString();
        }
    }
    EXPECT_EQ(inImage.count, 0) << "image pixels that show something else, the first " << inImage.first;
    EXPECT_EQ(border.count, 0) << "border pixels not marked, the first " << border.first;
}

INSTANTIATE_TEST_SUITE_P(Ratios, FocusMark,
    ::testing::Values(RatioCase { "1920x1080 at 96 dpi", 1, 2 }, RatioCase { "1920x1080 at 144 dpi", 1.5, 3 },
        RatioCase { "1920x1080 at 192 dpi", 2, 4 }),
    [](const auto& test) { return "Ratio" + std::to_string(static_cast<int>(test.param.ratio * 10)); });

} // namespace
} // namespace orvanta
