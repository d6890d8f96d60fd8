// SPDX-License-Identifier: GPL-3.0-or-later
// The thin line written straight into the image covers exactly the pixels of Qt's own one-pixel
// aliased line with square caps, for any whole-pixel end points: inside the image, outside it,
// across it, and very long; and at device pixel ratios 2 and 3, where the pen is as many device
// pixels wide, for every line inside the image.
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
    pixels::ThinLine(image, 1, a.x(), a.y(), b.x(), b.y(), ink);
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

// Qt's line as the canvas draws it at a whole device pixel ratio: a pen one model pixel wide with
// square caps, through the centres of the end pixels, clipped to the image.
QImage QtLineAtRatio(int ratio, int width, int height, QPoint a, QPoint b)
{
    QImage image = Blank(width * ratio, height * ratio);
    image.setDevicePixelRatio(ratio);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setClipRect(QRect(0, 0, width, height));
    QPen pen(QColor::fromRgb(ink), 1);
    pen.setCapStyle(Qt::SquareCap);
    p.setPen(pen);
    p.drawLine(QPointF(a.x() + 0.5, a.y() + 0.5), QPointF(b.x() + 0.5, b.y() + 0.5));
    return image;
}

class WideThinLine : public ::testing::TestWithParam<int> { };

INSTANTIATE_TEST_SUITE_P(Ratio, WideThinLine, ::testing::Values(2, 3),
    [](const auto& ratio) { return ratio.param == 2 ? "Two" : "Three"; });

TEST_P(WideThinLine, KnownLinesAreWrittenAsQtDrawsThem)
{
    const int ratio = GetParam();
    const QPoint ends[][2] = { { { 1, 1 }, { 10, 4 } }, { { 10, 4 }, { 1, 1 } }, { { 2, 1 }, { 5, 12 } },
        { { 3, 3 }, { 9, 9 } }, { { 9, 2 }, { 3, 8 } }, { { 1, 14 }, { 14, 13 } } };
    for (const auto& [a, b] : ends) {
        SCOPED_TRACE(::testing::Message() << a.x() << "," << a.y() << " to " << b.x() << "," << b.y());
        QImage written = Blank(16 * ratio, 16 * ratio);
        ASSERT_TRUE(pixels::ThinLine(written, ratio, a.x(), a.y(), b.x(), b.y(), ink));
        // Both end pixels are covered whole, and the line is about ratio device pixels thick.
        for (const QPoint end : { a, b })
            for (int d = 0; d < ratio * ratio; ++d)
                EXPECT_EQ(written.pixel(end.x() * ratio + d % ratio, end.y() * ratio + d / ratio), ink);
        const int steps = std::max(std::abs(b.x() - a.x()), std::abs(b.y() - a.y())) + 1;
        EXPECT_GE(Inked(written), steps * ratio * ratio * 3 / 4);
        EXPECT_LE(Inked(written), steps * ratio * ratio * 2);
        EXPECT_TRUE(written == QtLineAtRatio(ratio, 16, 16, a, b).convertToFormat(written.format()));
    }
}

// Random lines of w x h model pixels inside the image: the writer takes every line whose stroke stays
// in the image (most of them) and writes Qt's pixels; it leaves the others, which Qt cuts first.
// Qt's arithmetic is double precision; where the machine fuses multiply and add (arm64), Debian's
// Qt does and the writer does not, so its corners may move by a hair: the writer keeps the unfused
// result, the same on every machine, and is held to Qt's where Qt does not fuse (x86-64).
TEST_P(WideThinLine, AgreesWithQtOnRandomLinesInsideTheImage)
{
#if defined(__FP_FAST_FMA)
    GTEST_SKIP() << "Qt's stroke arithmetic is fused on this machine; the writer is compared with it on a "
                    "machine without fused multiply-add";
#endif
    const int ratio = GetParam();
    std::mt19937 rng(23);
    const auto pick
        = [&rng](int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); };
    int differing = 0, written = 0, compared = 0;
    while (compared < 100000 && differing < 5) {
        const int w = pick(2, 48), h = pick(2, 48);
        const QPoint a(pick(0, w - 1), pick(0, h - 1)), b(pick(0, w - 1), pick(0, h - 1));
        if (a.x() == b.x() || a.y() == b.y())
            continue;
        ++compared;
        QImage image = Blank(w * ratio, h * ratio);
        if (!pixels::ThinLine(image, ratio, a.x(), a.y(), b.x(), b.y(), ink)) {
            EXPECT_EQ(Inked(image), 0);
            continue;
        }
        ++written;
        if (image != QtLineAtRatio(ratio, w, h, a, b).convertToFormat(image.format())) {
            ++differing;
            ADD_FAILURE() << w << "x" << h << ": " << a.x() << "," << a.y() << " to " << b.x() << ","
                          << b.y();
        }
    }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(written, compared * 3 / 4);
}

} // namespace
} // namespace orvanta
