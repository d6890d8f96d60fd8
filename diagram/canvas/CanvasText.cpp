// SPDX-License-Identifier: GPL-3.0-or-later
#include "diagram/canvas/CanvasText.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <algorithm>
#include <cmath>

#include "assets/ProgramFont.h"

namespace orvanta {

namespace {

// A font size in points always means the same number of pixels (points x 4 / 3); the wanted pixel
// size is converted back.
constexpr double pointsPerPixel = 0.75;

// The device that font metrics are taken on; an image of the canvas would give the same.
const QImage& MetricsDevice()
{
    static const QImage device = [] {
        QImage d(1, 1, QImage::Format_RGB32);
        d.setDotsPerMeterX(canvasDotsPerMeter);
        d.setDotsPerMeterY(canvasDotsPerMeter);
        return d;
    }();
    return device;
}

} // namespace

QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

CanvasText::CanvasText(Integer twipsPerPixelX, Integer twipsPerPixelY)
    : twipsX(std::max<Integer>(twipsPerPixelX, 1))
    , twipsY(std::max<Integer>(twipsPerPixelY, 1))
{
}

const QFont& CanvasText::Font(Single fontSize)
{
    if (fontSize != sizeOfFont) {
        font = QFont(QString::fromLatin1(programFontFamily));
        const double pixels = static_cast<double>(fontSize) * 20.0 / twipsY;
        font.setPointSizeF(std::max(1.0, pixels * pointsPerPixel));
        // The hinting named rather than left to Qt: Qt 6.8 (not 6.4) gives a font of the default
        // preference no hinting where the application's device pixel ratio is other than 1 as the
        // font's engine is made, and keeps the engine (qfontconfigdatabase.cpp, isDprScaling), so a
        // window changed from ratio 2 to 1 drew its labels unhinted where one started at 1 hints
        // them. Vertical hinting is fontconfig's choice on Debian (hintslight): the pixels stay those
        // of a program started at each ratio, as Qt hints no glyph it draws scaled. This can go once
        // Qt chooses the hinting by the ratio a text is drawn at.
        font.setHintingPreference(QFont::PreferVerticalHinting);
        sizeOfFont = fontSize;
    }
    return font;
}

// Qt draws a font at whole pixel sizes: 8 points at 96 dpi (10.67 pixels) are drawn and measured
// as 11.
int CanvasText::PixelSize(Single fontSize)
{
    return QFontInfo(QFont(Font(fontSize), &MetricsDevice())).pixelSize();
}

double CanvasText::Ascent(Single fontSize)
{
    return std::round(QFontMetricsF(Font(fontSize), &MetricsDevice()).ascent());
}

Single CanvasText::Width(Single fontSize, std::string_view text)
{
    const double pixels = QFontMetricsF(Font(fontSize), &MetricsDevice()).horizontalAdvance(FromUtf8(text));
    return static_cast<Single>(std::round(pixels) * twipsX);
}

Single CanvasText::Height(Single fontSize)
{
    return static_cast<Single>(std::ceil(QFontMetricsF(Font(fontSize), &MetricsDevice()).height()) * twipsY);
}

} // namespace orvanta
