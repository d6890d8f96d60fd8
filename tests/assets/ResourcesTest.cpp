// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures load from the compiled-in resources (the window's icon from its committed PNGs) at
// their sizes, within their colour counts, and show the parts that the window relies on; the icon
// the program compiles in shows the PNGs' pixels at every size.
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSet>
#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <string>
#include <utility>

#include "assets/Assets.h"
#include "assets/Pictures.h"

namespace {

// The window icon's PNGs in the source tree, which the package gives the desktop.
constexpr const char* windowIconFile = ORVANTA_ASSETS_DIR "/orvanta-32.png";
QString IconFile(int size) { return QStringLiteral(ORVANTA_ASSETS_DIR "/orvanta-%1.png").arg(size); }

QImage Load(const char* path)
{
    QImage image(QString::fromLatin1(path));
    return image.isNull() ? image : image.convertToFormat(QImage::Format_ARGB32);
}

QSet<QRgb> Colours(const QImage& argb)
{
    QSet<QRgb> colours;
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            colours.insert(argb.pixel(x, y));
    return colours;
}

struct Picture {
    const char* name;
    const char* path;
    int width, height;
    int maxColours;
};

class PictureTest : public ::testing::TestWithParam<Picture> { };

TEST_P(PictureTest, LoadsAtItsSizeWithinItsColours)
{
    const Picture& p = GetParam();
    const QImage image = Load(p.path);
    ASSERT_FALSE(image.isNull()) << p.path << " is not in the resources";
    EXPECT_EQ(image.width(), p.width) << p.path;
    EXPECT_EQ(image.height(), p.height) << p.path;
    EXPECT_LE(Colours(image).size(), p.maxColours) << p.path;
    EXPECT_GE(Colours(image).size(), 2) << p.path << " is blank";
}

INSTANTIATE_TEST_SUITE_P(Resources, PictureTest,
    ::testing::Values(Picture { "WindowIcon", windowIconFile, 32, 32, 16 },
        Picture { "Sky", orvanta::skyPicturePath, 500, 750, 256 },
        Picture { "ViewAzimuthGlyph", orvanta::viewAzimuthGlyphPath, 66, 29, 3 },
        Picture { "ViewTiltGlyph", orvanta::viewTiltGlyphPath, 66, 29, 2 }),
    [](const ::testing::TestParamInfo<Picture>& param) { return std::string(param.param.name); });

// The small pictures are stored as palette images, as their colour counts ask.
TEST(Resources, IconAndSkyAreIndexedFiles)
{
    for (const char* path : { windowIconFile, orvanta::skyPicturePath }) {
        const QImage image { QString::fromLatin1(path) };
        EXPECT_EQ(image.format(), QImage::Format_Indexed8) << path;
    }
}

bool InCornerTriangle(int x, int y, int size)
{
    const int cx = std::min(x, size - 1 - x), cy = std::min(y, size - 1 - y);
    return cx + cy <= 1; // (0, 0), (1, 0) and (0, 1) of each corner
}

TEST(WindowIcon, OnlyThreePixelsOfEachCornerAreTransparent)
{
    const QImage icon = Load(windowIconFile);
    ASSERT_EQ(icon.size(), QSize(32, 32));
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            EXPECT_EQ(qAlpha(icon.pixel(x, y)), InCornerTriangle(x, y, 32) ? 0 : 255)
                << "pixel " << x << ", " << y;
}

// Every size shows the same sun: a black disc in the middle, the bright yellow ring round it, and
// corners cut by transparency.
TEST(WindowIcon, EverySizeShowsTheBlackDiscInItsYellowRing)
{
    constexpr std::array<int, 5> sizes { 32, 48, 64, 128, 256 };
    static_assert(sizes == orvanta::iconSizes);
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const int n = sizes[i];
        const QByteArray file = IconFile(n).toLocal8Bit();
        const char* path = file.constData();
        const QImage icon = Load(path);
        ASSERT_EQ(icon.size(), QSize(n, n)) << path;
        EXPECT_EQ(icon.pixel(n / 2, n / 2), qRgb(0, 0, 0)) << path << ": the disc";
        const int ring = n / 2 + static_cast<int>(0.53 * n / 2);
        EXPECT_EQ(icon.pixel(ring, n / 2), qRgb(255, 255, 0)) << path << ": the ring";
        EXPECT_EQ(icon.pixel(n / 2, n - 1 - ring), qRgb(255, 255, 0)) << path << ": the ring";
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0) << path;
        EXPECT_EQ(qAlpha(icon.pixel(n - 1, n - 1)), 0) << path;
        EXPECT_EQ(qAlpha(icon.pixel(n / 4, n / 4)), 255) << path;
    }
}

bool OnFrame(const QImage& image, int x, int y)
{
    return x == 0 || y == 0 || x == image.width() - 1 || y == image.height() - 1;
}

// The glyphs are drawn without antialiasing: a black frame one pixel wide, and inside it exactly
// their own colours.
TEST(Glyphs, BlackFrameAndExactlyTheirColours)
{
    const QSet<QRgb> azimuthColours { qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(192, 192, 192) };
    const QSet<QRgb> tiltColours { qRgb(255, 255, 255), qRgb(0, 0, 0) };
    for (const auto& [path, colours] : { std::pair { orvanta::viewAzimuthGlyphPath, azimuthColours },
             std::pair { orvanta::viewTiltGlyphPath, tiltColours } }) {
        const QImage glyph = Load(path);
        ASSERT_EQ(glyph.size(), QSize(66, 29)) << path;
        EXPECT_EQ(Colours(glyph), colours) << path;
        for (int y = 0; y < glyph.height(); ++y)
            for (int x = 0; x < glyph.width(); ++x) {
                if (OnFrame(glyph, x, y)) {
                    EXPECT_EQ(glyph.pixel(x, y), qRgb(0, 0, 0)) << path << " frame at " << x << ", " << y;
                }
            }
        // Just inside the frame is white paper, at all four corners.
        for (const QPoint& p : { QPoint(1, 1), QPoint(64, 1), QPoint(1, 27), QPoint(64, 27) })
            EXPECT_EQ(glyph.pixel(p), qRgb(255, 255, 255)) << path;
    }
}

} // namespace

// The program reads each picture with Qt's own reader of its format, without Qt's plugins: the
// same pixels as Qt's reader finds by looking, and the same icon as Qt makes of the files.
TEST(Pictures, ReadAsQtReadsThemAndTheIconHasEverySize)
{
    for (const char* path : { windowIconFile, orvanta::skyPicturePath, orvanta::viewAzimuthGlyphPath,
             orvanta::viewTiltGlyphPath }) {
        const QImage read = orvanta::ReadPicture(QString::fromLatin1(path));
        ASSERT_FALSE(read.isNull()) << path;
        EXPECT_EQ(read, QImage(QString::fromLatin1(path))) << path;
    }
    const QIcon icon = orvanta::ProgramIcon();
    QIcon files;
    for (const int size : orvanta::iconSizes)
        files.addFile(IconFile(size));
    ASSERT_EQ(icon.availableSizes(), files.availableSizes());
    for (const QSize size : files.availableSizes())
        EXPECT_EQ(icon.pixmap(size).toImage(), files.pixmap(size).toImage()) << size.width();
}

// The icon the program compiles in holds, at each of its sizes and at no other, the pixels Qt
// reads from that size's PNG, in the format of a pixmap made of the file: the window gives the
// desktop what it gave when it read the files.
TEST(Pictures, TheIconHoldsEachPngsPixels)
{
    const QIcon icon = orvanta::ProgramIcon();
    QList<QSize> sizes;
    for (const int size : orvanta::iconSizes)
        sizes.append(QSize(size, size));
    ASSERT_EQ(icon.availableSizes(), sizes);
    for (const int size : orvanta::iconSizes) {
        const QImage file(IconFile(size));
        ASSERT_EQ(file.size(), QSize(size, size)) << qPrintable(IconFile(size));
        const QImage shown = icon.pixmap(QSize(size, size)).toImage();
        EXPECT_EQ(shown.format(), QPixmap::fromImage(file).toImage().format()) << size;
        EXPECT_EQ(shown, file.convertToFormat(QImage::Format_ARGB32_Premultiplied)) << size;
    }
}
