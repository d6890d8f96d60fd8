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

// A drawing measures a dozen texts; the widths of the last few drawings are kept.
constexpr std::size_t widthsKept = 64;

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
        sizeOfFont = fontSize;
        measured = {};
    }
    return font;
}

CanvasText::Measured& CanvasText::Metrics(Single fontSize)
{
    Font(fontSize);
    return measured;
}

// Qt draws a font at whole pixel sizes: 8 points at 96 dpi (10.67 pixels) are drawn and measured
// as 11.
int CanvasText::PixelSize(Single fontSize)
{
    Measured& m = Metrics(fontSize);
    if (!m.pixelSize)
        m.pixelSize = QFontInfo(QFont(font, &MetricsDevice())).pixelSize();
    return *m.pixelSize;
}

double CanvasText::Ascent(Single fontSize)
{
    Measured& m = Metrics(fontSize);
    if (!m.ascent)
        m.ascent = std::round(QFontMetricsF(font, &MetricsDevice()).ascent());
    return *m.ascent;
}

Single CanvasText::Width(Single fontSize, std::string_view text)
{
    Measured& m = Metrics(fontSize);
    const std::string key(text);
    const auto found = m.widths.find(key);
    if (found != m.widths.end())
        return found->second;
    const double pixels = QFontMetricsF(font, &MetricsDevice()).horizontalAdvance(FromUtf8(text));
    const auto width = static_cast<Single>(std::round(pixels) * twipsX);
    if (m.widths.size() == widthsKept) // captions change with every latitude and date: keep it small
        m.widths.clear();
    m.widths.emplace(key, width);
    return width;
}

Single CanvasText::Height(Single fontSize)
{
    Measured& m = Metrics(fontSize);
    if (!m.height)
        m.height = static_cast<Single>(std::ceil(QFontMetricsF(font, &MetricsDevice()).height()) * twipsY);
    return *m.height;
}

} // namespace orvanta
