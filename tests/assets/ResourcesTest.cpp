// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures load from the compiled-in resources at their sizes, within their colour counts, and
// show the parts that the window relies on; the window's icon is the desktop theme's where the
// theme has it, and else the committed PNGs' at every size.
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

#include "assets/Assets.h"
#include "assets/Pictures.h"

namespace {

constexpr const char* windowIconPath = orvanta::iconPaths[0]; // 32 x 32, in 16 colours
constexpr std::array<int, 5> iconSizes { 32, 48, 64, 128, 256 }; // in the order of iconPaths

// The window icon's PNGs in the source tree, which the package installs into the icon theme.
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
    ::testing::Values(Picture { "WindowIcon", windowIconPath, 32, 32, 16 },
        Picture { "Sky", orvanta::skyPicturePath, 500, 750, 256 },
        Picture { "ViewAzimuthGlyph", orvanta::viewAzimuthGlyphPath, 66, 29, 3 },
        Picture { "ViewTiltGlyph", orvanta::viewTiltGlyphPath, 66, 29, 2 }),
    [](const ::testing::TestParamInfo<Picture>& param) { return std::string(param.param.name); });

// The small pictures are stored as palette images, as their colour counts ask.
TEST(Resources, IconAndSkyAreIndexedFiles)
{
    for (const char* path : { windowIconPath, orvanta::skyPicturePath }) {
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
    const QImage icon = Load(windowIconPath);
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
    static_assert(iconSizes.size() == orvanta::iconPaths.size());
    for (std::size_t i = 0; i < iconSizes.size(); ++i) {
        const int n = iconSizes[i];
        const char* path = orvanta::iconPaths[i];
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
// same pixels as Qt's reader finds by looking.
TEST(Pictures, ReadAsQtReadsThem)
{
    for (const char* path : { windowIconPath, orvanta::skyPicturePath, orvanta::viewAzimuthGlyphPath,
             orvanta::viewTiltGlyphPath }) {
        const QImage read = orvanta::ReadPicture(QString::fromLatin1(path));
        ASSERT_FALSE(read.isNull()) << path;
        EXPECT_EQ(read, QImage(QString::fromLatin1(path))) << path;
    }
}

namespace {

// The icon themes the desktop has, a folder of the test's own in their place, with the paths and
// the theme as they were put back at the end.
class IconTheme : public ::testing::Test {
protected:
    IconTheme()
    {
        QIcon::setThemeSearchPaths({ themes.path() });
        QIcon::setFallbackSearchPaths({}); // nor loose icons (/usr/share/pixmaps)
        QIcon::setThemeName(QStringLiteral("hicolor"));
    }
    ~IconTheme() override
    {
        QIcon::setThemeSearchPaths(searchPaths);
        QIcon::setFallbackSearchPaths(fallbackPaths);
        QIcon::setThemeName(themeName);
    }

    // The program's icon in the hicolor theme at these sizes, where the package installs it.
    void Install(const QImage& picture, const std::vector<int>& sizes) const
    {
        QString index = QStringLiteral("[Icon Theme]\nName=hicolor\nDirectories=");
        QString directories;
        for (const int size : sizes) {
            const QString folder = QStringLiteral("%1x%1/apps").arg(size);
            ASSERT_TRUE(QDir(themes.path()).mkpath(QStringLiteral("hicolor/") + folder));
            ASSERT_TRUE(picture.scaled(size, size)
                            .save(themes.filePath(QStringLiteral("hicolor/%1/orvanta.png").arg(folder))));
            index += folder + QLatin1Char(',');
            directories += QStringLiteral("[%1]\nSize=%2\nType=Fixed\n").arg(folder).arg(size);
        }
        QFile file(themes.filePath(QStringLiteral("hicolor/index.theme")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write((index + QLatin1Char('\n') + directories).toUtf8());
    }

private:
    QTemporaryDir themes;
    const QStringList searchPaths = QIcon::themeSearchPaths();
    const QStringList fallbackPaths = QIcon::fallbackSearchPaths();
    const QString themeName = QIcon::themeName();
};

} // namespace

// Where the theme lacks the program's icon (the program run from its build folder), the icon holds,
// at each of its sizes and at no other, the pixels Qt reads from that size's PNG, as a pixmap made
// of the file holds them: the window gives the desktop what the package installs.
TEST_F(IconTheme, WithoutTheProgramsIconTheIconIsThePngsAtEverySize)
{
    const QIcon icon = orvanta::ProgramIcon();
    QList<QSize> sizes;
    for (const int size : iconSizes)
        sizes.append(QSize(size, size));
    ASSERT_EQ(icon.availableSizes(), sizes);
    for (const int size : iconSizes) {
        const QImage file(IconFile(size));
        ASSERT_EQ(file.size(), QSize(size, size)) << qPrintable(IconFile(size));
        EXPECT_EQ(icon.pixmap(QSize(size, size)).toImage(), QPixmap::fromImage(file).toImage()) << size;
    }
}

// Where the desktop's theme has it (the package installed), the icon is the theme's, at the sizes
// the theme has.
TEST_F(IconTheme, TheThemesIconWhereTheThemeHasIt)
{
    QImage red(8, 8, QImage::Format_ARGB32);
    red.fill(qRgb(255, 0, 0));
    ASSERT_NO_FATAL_FAILURE(Install(red, { 32, 48 }));
    const QIcon icon = orvanta::ProgramIcon();
    QList<QSize> sizes = icon.availableSizes();
    std::sort(sizes.begin(), sizes.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
    ASSERT_EQ(sizes, (QList<QSize> { QSize(32, 32), QSize(48, 48) }));
    for (const int size : { 32, 48 }) {
        const QImage shown = icon.pixmap(QSize(size, size)).toImage();
        ASSERT_EQ(shown.size(), QSize(size, size));
        EXPECT_EQ(shown.pixel(size / 2, size / 2), qRgb(255, 0, 0)) << size;
    }
}
