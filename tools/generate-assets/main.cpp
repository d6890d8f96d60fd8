// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the program's pictures into the folder given on the command line (assets/ of the
// source tree). The same program always writes the same bytes.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>
#include <cstdio>

#include "Glyphs.h"
#include "Icon.h"
#include "Palette.h"
#include "Sky.h"
#include "export/PngWriter.h"

namespace {

// Written in the format its name ends in (PNG, or BMP). A palette image is a PNG of Qt's, whose
// rows are never filtered; one of full colour is written unfiltered (orvanta::PngOf), which the
// program reads in half the time of Qt's own file, whose rows are.
bool Written(const QImage& image, const QString& path, const char* name)
{
    if (QByteArray(name).endsWith(".bmp"))
        return image.save(path, "BMP");
    if (image.format() == QImage::Format_Indexed8)
        return image.save(path, "PNG");
    QFile file(path);
    return file.open(QIODevice::WriteOnly)
        && file.write(orvanta::PngOf(image, orvanta::PngFilter::None, 9)) == file.size() && file.size() > 0;
}

bool Save(const QImage& image, const QDir& folder, const char* name)
{
    const QString path = folder.filePath(QString::fromLatin1(name));
    if (!Written(image, path, name)) {
        std::fprintf(stderr, "generate-assets: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s  %dx%d\n", qPrintable(path), image.width(), image.height());
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: generate-assets <folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.exists() && !QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "generate-assets: cannot create %s\n", argv[1]);
        return 1;
    }

    bool ok = true;
    for (int size : { 32, 48, 64, 128, 256 }) {
        const QByteArray name = "orvanta-" + QByteArray::number(size) + ".png";
        ok = Save(assets::DrawIcon(size), folder, name.constData()) && ok;
    }
    const assets::Picture sky = assets::RenderSky();
    // The photograph as rows of palette indices, which the program reads without decompressing.
    ok = Save(assets::Dither(sky, assets::FitPalette(sky, 256)), folder, "sky.bmp") && ok;
    ok = Save(assets::DrawViewAzimuthGlyph(), folder, "view-azimuth.png") && ok;
    ok = Save(assets::DrawViewTiltGlyph(), folder, "view-tilt.png") && ok;
    return ok ? 0 : 1;
}
