// SPDX-License-Identifier: GPL-3.0-or-later
// The picture on the clipboard: its PNG decodes to the picture's pixels and is made once, when a
// program first asks for it, then kept until the next copy; the drawing beside it is written when
// first asked for, once; the formats offered are those of the bitmap and the drawing.
#include "export/PictureData.h"
#include "export/Clipboard.h"
#include "export/PngWriter.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImageReader>
#include <QMimeData>
#include <gtest/gtest.h>
#include <random>

namespace orvanta {
namespace {

// A picture of many colours, with the canvas's dots per metre and ratio.
QImage Sample(int seed, qreal ratio = 2)
{
    QImage image(301, 173, QImage::Format_RGB32);
    std::mt19937 rng(static_cast<unsigned>(seed));
    // About one pixel in five is random and the rest are white: (0,0) and (2,1) are, since 2 * 7 +
    // 1 = 15 divides by 5, while (1,0) is not. The OR forces full opacity onto the random bits. A
    // given seed repeats its picture, and different seeds give different ones.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, (x * 7 + y) % 5 == 0 ? rng() | 0xff000000 : qRgb(255, 255, 255));
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    // The ratio changes no pixels: the image stays 301 by 173 device pixels.
    image.setDevicePixelRatio(ratio);
    return image;
}

// A failed decode comes back as a null image, so callers must tell that apart from wrong pixels.
QImage Decoded(const QByteArray& png)
{
    QBuffer buffer;
    buffer.setData(png);
    QImageReader reader(&buffer, "png");
    return reader.read();
}

// Null when the clipboard holds anything but a PictureData. The clipboard owns the object and
// replaces it on the next copy, so ask again after each CopyImage rather than keep the pointer.
const PictureData* OnTheClipboard()
{
    return dynamic_cast<const PictureData*>(QGuiApplication::clipboard()->mimeData());
}

class PictureCopy : public ::testing::Test {
protected:
    // The clipboard is shared by the whole process, so a copy left on it would reach the next
    // test.
    void TearDown() override { QGuiApplication::clipboard()->clear(); }
};

TEST(Png, DecodesToThePixelsAndTheDensityOfTheImage)
{
    for (const QImage::Format format : { QImage::Format_RGB32, QImage::Format_ARGB32 }) {
        QImage image = Sample(1).convertToFormat(format);
        // Alpha runs 0 to 255 and then wraps, ending at 44 for x = 300. At x = 0 the pixel is
        // fully transparent yet has green 255, so the colour beneath zero opacity must survive
        // too.
        if (format == QImage::Format_ARGB32)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, 5, qRgba(x, 255 - x / 2, 7, x % 256)); // a row of every opacity
        const QImage back = Decoded(PngOf(image));
        ASSERT_FALSE(back.isNull()) << format;
        // Comparing as ARGB32 makes opacity count. Equality of images looks at neither density nor
        // ratio, hence the separate checks of density below.
        EXPECT_EQ(back.convertToFormat(QImage::Format_ARGB32), image.convertToFormat(QImage::Format_ARGB32))
            << format;
        EXPECT_EQ(back.hasAlphaChannel(), image.hasAlphaChannel());
        EXPECT_EQ(back.dotsPerMeterX(), 3780);
        EXPECT_EQ(back.dotsPerMeterY(), 3780);
    }
}

TEST_F(PictureCopy, ItsPngIsMadeWhenFirstAskedForAndKeptUntilTheNextCopy)
{
    const QImage first = Sample(1);
    CopyImage(first);
    ASSERT_NE(OnTheClipboard(), nullptr);
    EXPECT_EQ(OnTheClipboard()->PngsMade(), 0) << "the copy itself makes none";
    const QByteArray png = QGuiApplication::clipboard()->mimeData()->data(QStringLiteral("image/png"));
    EXPECT_EQ(
        Decoded(png).convertToFormat(QImage::Format_RGB32), first.convertToFormat(QImage::Format_RGB32));
    const QByteArray again = QGuiApplication::clipboard()->mimeData()->data(QStringLiteral("image/png"));
    EXPECT_EQ(again, png);
    // The variable png still holds its buffer, so a second encoding could not have landed at the
    // same address.
    EXPECT_EQ(again.constData(), png.constData()) << "the same bytes, not made again";
    EXPECT_EQ(OnTheClipboard()->PngsMade(), 1);

    const QImage second = Sample(2);
    CopyImage(second);
    // The count belongs to the new clipboard object, so it starts again from zero.
    EXPECT_EQ(OnTheClipboard()->PngsMade(), 0);
    const QByteArray next = QGuiApplication::clipboard()->mimeData()->data(QStringLiteral("image/png"));
    EXPECT_NE(next, png);
    EXPECT_EQ(
        Decoded(next).convertToFormat(QImage::Format_RGB32), second.convertToFormat(QImage::Format_RGB32));
}

TEST_F(PictureCopy, AsBytesTheImageIsItsPngAndAsAnImageItIsItself)
{
    const QImage picture = Sample(3);
    CopyImage(picture);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    EXPECT_EQ(data->data(QStringLiteral("application/x-qt-image")), data->data(QStringLiteral("image/png")));
    // Both names were asked for above, in whichever order, and shared one encoding.
    EXPECT_EQ(OnTheClipboard()->PngsMade(), 1);
    const QImage image = qvariant_cast<QImage>(data->imageData());
    EXPECT_EQ(image, picture);
    EXPECT_EQ(image.devicePixelRatio(), 2.0);
}

TEST_F(PictureCopy, TheDrawingIsWrittenWhenFirstAskedForAndOnce)
{
    // The lambda refers to this local, so it must not run once the test body has returned.
    int written = 0;
    CopyImage(Sample(4), [&written] {
        ++written;
        return QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"301\" height=\"173\"/>\n");
    });
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // The order counts in this comparison, bitmap first. PNG is not listed, although data()
    // answers for it.
    EXPECT_EQ(data->formats(), (QStringList { "application/x-qt-image", "image/svg+xml" }));
    EXPECT_TRUE(data->hasFormat(QStringLiteral("image/svg+xml")));
    EXPECT_EQ(written, 0) << "not for the copy, nor for the formats";
    const QByteArray svg = data->data(QStringLiteral("image/svg+xml"));
    EXPECT_EQ(svg, "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"301\" height=\"173\"/>\n");
    EXPECT_EQ(data->data(QStringLiteral("image/svg+xml")), svg);
    // This counts actual runs of the callback, the next line the object's own tally; the two must
    // agree.
    EXPECT_EQ(written, 1);
    EXPECT_EQ(OnTheClipboard()->DrawingsWritten(), 1);
    EXPECT_EQ(OnTheClipboard()->PngsMade(), 0) << "the drawing needs no bitmap";
}

TEST_F(PictureCopy, WithoutADrawingOnlyTheBitmapIsOffered)
{
    CopyImage(Sample(5));
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    EXPECT_EQ(data->formats(), QStringList { "application/x-qt-image" });
    EXPECT_FALSE(data->hasFormat(QStringLiteral("image/svg+xml")));
    // Asking for a format that is not offered yields empty bytes.
    EXPECT_TRUE(data->data(QStringLiteral("image/svg+xml")).isEmpty());
}

} // namespace
} // namespace orvanta
