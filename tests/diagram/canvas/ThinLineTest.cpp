// SPDX-License-Identifier: GPL-3.0-or-later
// The thin line written straight into the image covers exactly the pixels of Qt's own one-pixel
// aliased line with square caps, for any whole-pixel end points: inside the image, outside it,
// across it, and very long.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <random>

#include "diagram/canvas/ImagePixels.h"
#include "diagram/canvas/ThinLine.h"

namespace orvanta {
namespace {

constexpr QRgb background = 0xffffffff;
constexpr QRgb ink = 0xff204060;

QImage Blank(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(background);
    return image;
}

// Qt's line, as the canvas draws it: a cosmetic pen, no antialiasing.
QImage QtLine(int width, int height, QPoint a, QPoint b, bool clipped)
{
    QImage image = Blank(width, height);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    if (clipped)
        p.setClipRect(image.rect());
    p.setPen(QPen(QColor::fromRgb(ink), 0));
    p.drawLine(a, b);
    return image;
}

QImage WrittenLine(int width, int height, QPoint a, QPoint b)
{
    QImage image = Blank(width, height);
    pixels::ThinLine(image, a.x(), a.y(), b.x(), b.y(), ink);
    return image;
}

int Inked(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) == ink;
    return n;
}

TEST(ThinLine, KnownLinesCoverTheirEndPixelsAndOnePixelAStep)
{
    struct Case {
        QPoint a, b;
        int pixels; // one per step of the longer axis, both ends included
    };
    const Case cases[] = {
        { { 1, 1 }, { 10, 4 }, 10 },
        { { 10, 4 }, { 1, 1 }, 10 },
        { { 2, 1 }, { 5, 12 }, 12 },
        { { 3, 3 }, { 9, 9 }, 7 },
        { { 9, 2 }, { 3, 8 }, 7 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(
            ::testing::Message() << c.a.x() << "," << c.a.y() << " to " << c.b.x() << "," << c.b.y());
        const QImage written = WrittenLine(16, 16, c.a, c.b);
        EXPECT_EQ(written.pixel(c.a), ink);
        EXPECT_EQ(written.pixel(c.b), ink);
        EXPECT_EQ(Inked(written), c.pixels);
        EXPECT_TRUE(written == QtLine(16, 16, c.a, c.b, false));
    }
}

// Random lines of w x h images compared with Qt's, drawn with and without a clip: each end chosen
// by end(w, h), until count lines have been compared or five differ.
template <typename End> void CompareRandomLines(int count, End&& end)
{
    std::mt19937 rng(17);
    const auto pick
        = [&rng](int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); };
    int differing = 0;
    int compared = 0;
    for (int i = 0; compared < count && differing < 5; ++i) {
        const int w = pick(1, 48), h = pick(1, 48);
        const QPoint a = end(pick, i, w, h), b = end(pick, i, w, h);
        if (a.x() == b.x() || a.y() == b.y())
            continue; // rows and columns are bands, never thin lines
        const QImage written = WrittenLine(w, h, a, b);
        const QImage qt = QtLine(w, h, a, b, i % 2 == 0);
        ++compared;
        if (written != qt) {
            ++differing;
            ADD_FAILURE() << w << "x" << h << ": " << a.x() << "," << a.y() << " to " << b.x() << ","
                          << b.y();
        }
    }
    EXPECT_EQ(differing, 0);
    EXPECT_GE(compared, count);
}

TEST(ThinLine, AgreesWithQtOnRandomLinesInsideTheImage)
{
    CompareRandomLines(
        100000, [](const auto& pick, int, int w, int h) { return QPoint(pick(0, w - 1), pick(0, h - 1)); });
}

// Qt cuts a line that leaves the image in floating point. Debian builds Qt with the compiler's
// default, which fuses multiply and add where the machine has a fused instruction (arm64), and its
// cut then moves by a hair. The writer keeps the unfused cut, as all the program's arithmetic does,
// so that it draws the same pixels on every machine: such lines are held to Qt's own where the
// machine has no fused multiply-add for Qt to use (x86-64's baseline).
TEST(ThinLine, AgreesWithQtOnRandomLinesCutToTheImage)
{
#if defined(__FP_FAST_FMA)
    GTEST_SKIP() << "Qt's own cut of a line to the image is fused on this machine; the lines inside the "
                    "image are compared with Qt's here, these on a machine without fused multiply-add";
#endif
    // Mostly near the image, some far outside it and some as long as the canvas allows (2^24).
    CompareRandomLines(100000, [](const auto& pick, int i, int w, int h) {
        const int reach = i % 10 == 0 ? 1 << 24 : i % 10 == 1 ? 3000 : 60;
        return QPoint(pick(-reach, w + reach), pick(-reach, h + reach));
    });
}

} // namespace
} // namespace orvanta
