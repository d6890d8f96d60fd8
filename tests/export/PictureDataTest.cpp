// SPDX-License-Identifier: GPL-3.0-or-later
// The picture on the clipboard: every format it lists is its own answer, and each is what it says
// (the drawing as SVG, the program's PNG, Qt's other image formats), with no image held for a
// platform to encode in its place; the PNG is made once and kept until the next copy, the drawing
// written when first asked for, once; a reader in the program still gets the image itself.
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

QImage Decoded(const QByteArray& bytes, const char* format = "png")
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, format);
    return reader.read();
}

const char* const drawingBytes = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"301\" height=\"173\"/>\n";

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

// Qt lists the formats it writes PNG first; BMP and the Netpbm formats are Qt Gui's own writers.
TEST(WrittenImageTypes, PngFirstThenQtsOtherWriters)
{
    const QStringList types = WrittenImageTypes();
    ASSERT_FALSE(types.isEmpty());
    EXPECT_EQ(types.first(), "image/png");
    for (const char* type : { "image/bmp", "image/ppm", "image/pbm" })
        EXPECT_TRUE(types.contains(QString::fromLatin1(type))) << type;
    EXPECT_FALSE(types.contains("image/svg+xml")) << "Qt writes no SVG";
}

// Qt's Wayland plugin answers every image/* type of an item holding an image by encoding that image
// itself, so the item holds none: each type it lists is asked of it, and is what it says.
TEST_F(PictureCopy, EveryTypeIsItsOwnAnswerAndWhatItSays)
{
    const QImage picture = Sample(6);
    CopyImage(picture, QByteArray(drawingBytes));
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    EXPECT_FALSE(data->hasImage()) << "an image held for Qt would be encoded by Qt in every image type";
    EXPECT_EQ(data->formats().join(' ').toStdString(),
        ("image/svg+xml " + WrittenImageTypes().join(' ')).toStdString());

    EXPECT_EQ(data->data(QStringLiteral("image/svg+xml")), drawingBytes);
    EXPECT_EQ(data->data(QStringLiteral("image/png")), PngOf(picture)) << "the program's PNG, not Qt's";
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    for (const QString& type : WrittenImageTypes()) {
        const QByteArray format = type.mid(6).toLatin1();
        const QImage image = Decoded(data->data(type), format.constData());
        EXPECT_FALSE(image.isNull()) << type.toStdString() << " reads as an image of that format";
        if (type == "image/bmp" || type == "image/ppm" || type == "image/png") { // lossless, in colour
            EXPECT_EQ(image.convertToFormat(QImage::Format_RGB32), rgb) << type.toStdString();
        }
    }
    EXPECT_TRUE(data->data(QStringLiteral("image/no-such-format")).isEmpty());
    EXPECT_TRUE(data->data(QStringLiteral("text/plain")).isEmpty());
}

TEST_F(PictureCopy, ItsPngIsMadeOnceAndKeptUntilTheNextCopy)
{
    const QImage first = Sample(1);
    CopyImage(first);
    const QByteArray png = QGuiApplication::clipboard()->mimeData()->data(QStringLiteral("image/png"));
    EXPECT_EQ(
        Decoded(png).convertToFormat(QImage::Format_RGB32), first.convertToFormat(QImage::Format_RGB32));
    const QByteArray again = QGuiApplication::clipboard()->mimeData()->data(QStringLiteral("image/png"));
    EXPECT_EQ(again, png);
    EXPECT_EQ(again.constData(), png.constData()) << "the same bytes, not made again";

    const QImage second = Sample(2);
    CopyImage(second);
    const QByteArray next = QGuiApplication::clipboard()->mimeData()->data(QStringLiteral("image/png"));
    EXPECT_NE(next, png);
    EXPECT_EQ(
        Decoded(next).convertToFormat(QImage::Format_RGB32), second.convertToFormat(QImage::Format_RGB32));
}

TEST_F(PictureCopy, AReaderInTheProgramGetsTheImageItself)
{
    const QImage picture = Sample(3);
    CopyImage(picture);
    const QImage image = QGuiApplication::clipboard()->image();
    EXPECT_EQ(image, picture);
    EXPECT_EQ(image.devicePixelRatio(), 2.0);
}

TEST_F(PictureCopy, TheDrawingIsWrittenWhenFirstAskedForAndOnce)
{
    int written = 0;
    CopyImage(Sample(4), [&written] {
        ++written;
        return QByteArray(drawingBytes);
    });
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    EXPECT_TRUE(data->hasFormat(QStringLiteral("image/svg+xml")));
    EXPECT_EQ(written, 0) << "not for the copy, nor for the formats";
    const QByteArray svg = data->data(QStringLiteral("image/svg+xml"));
    EXPECT_EQ(svg, drawingBytes);
    const QByteArray again = data->data(QStringLiteral("image/svg+xml"));
    EXPECT_EQ(again.constData(), svg.constData()) << "the same bytes, not written again";
    EXPECT_EQ(written, 1);
}

TEST_F(PictureCopy, WithoutADrawingOnlyTheBitmapIsOffered)
{
    CopyImage(Sample(5));
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    EXPECT_EQ(data->formats().join(' ').toStdString(), WrittenImageTypes().join(' ').toStdString());
    EXPECT_FALSE(data->hasFormat(QStringLiteral("image/svg+xml")));
    EXPECT_TRUE(data->data(QStringLiteral("image/svg+xml")).isEmpty());
}

} // namespace
} // namespace orvanta
