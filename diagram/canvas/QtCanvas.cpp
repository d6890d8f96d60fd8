// SPDX-License-Identifier: GPL-3.0-or-later
#include "diagram/canvas/QtCanvas.h"

#include <QString>
#include <algorithm>
#include <cmath>

#include "diagram/canvas/Raster.h"
#include "state/Numeric.h"

namespace orvanta {

QColor ToQColor(Double rgb)
{
    const auto packed = static_cast<std::uint32_t>(std::clamp(rgb, 0.0, 16777215.0));
    return QColor(packed & 0xff, (packed >> 8) & 0xff, (packed >> 16) & 0xff);
}

QtCanvas::QtCanvas(Double backColor, Integer twipsPerPixelX, Integer twipsPerPixelY)
    : backColour(backColor)
    , twipsX(std::max<Integer>(twipsPerPixelX, 1))
    , twipsY(std::max<Integer>(twipsPerPixelY, 1))
    , fonts(twipsX, twipsY)
{
}

QtCanvas::~QtCanvas() { ClosePainter(); }

void QtCanvas::ClosePainter()
{
    if (painter && painter->isActive())
        painter->end();
    painter.reset();
}

void QtCanvas::SetSize(Single width, Single height, int borderPixels, qreal devicePixelRatio)
{
    ClosePainter(); // an open Session reopens it on the new image at its next operation
    outerWidth = width;
    outerHeight = height;
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    innerWidth = std::max(0, RoundToEven<int>(width / twipsX) - 2 * borderPixels);
    innerHeight = std::max(0, RoundToEven<int>(height / twipsY) - 2 * borderPixels);
    image = QImage(static_cast<int>(std::lround(innerWidth * ratio)),
        static_cast<int>(std::lround(innerHeight * ratio)), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.setDotsPerMeterX(canvasDotsPerMeter);
    image.setDotsPerMeterY(canvasDotsPerMeter);
    image.fill(ToQColor(backColour));
    if (changed)
        changed();
}

void QtCanvas::SetChangedHandler(std::function<void()> handler) { changed = std::move(handler); }

QtCanvas::Session::Session(QtCanvas& c)
    : canvas(c)
{
    canvas.Begin();
}

QtCanvas::Session::~Session() { canvas.End(); }

void QtCanvas::Begin()
{
    if (sessionDepth++ == 0)
        Painter();
}

void QtCanvas::End()
{
    if (sessionDepth == 0 || --sessionDepth > 0)
        return;
    ClosePainter();
    if (changed)
        changed();
}

QPainter& QtCanvas::Painter()
{
    if (!painter) {
        painter = std::make_unique<QPainter>();
        if (!image.isNull()) {
            painter->begin(&image);
            painter->setRenderHint(QPainter::Antialiasing, false);
            painter->setRenderHint(QPainter::TextAntialiasing, true);
        }
    }
    return *painter;
}

void QtCanvas::Touched()
{
    if (sessionDepth > 0)
        return;
    ClosePainter();
    if (changed)
        changed();
}

void QtCanvas::Cls()
{
    QPainter& p = Painter();
    if (p.isActive())
        p.fillRect(QRectF(0, 0, innerWidth, innerHeight), ToQColor(backColour));
    CurrentX = 0;
    CurrentY = 0;
    Touched();
}

void QtCanvas::StrokeSegment(QPainter& p, Single x1, Single y1, Single x2, Single y2, Double colour)
{
    if (p.isActive())
        raster::StrokeLine(p, raster::ToPixel(x1, twipsX), raster::ToPixel(y1, twipsY),
            raster::ToPixel(x2, twipsX), raster::ToPixel(y2, twipsY), std::max<int>(DrawWidth, 1),
            ToQColor(colour), image.devicePixelRatio());
    CurrentX = x2;
    CurrentY = y2;
}

void QtCanvas::Line(Single x1, Single y1, Single x2, Single y2) { Line(x1, y1, x2, y2, ForeColor); }

void QtCanvas::Line(Single x1, Single y1, Single x2, Single y2, Double colour)
{
    StrokeSegment(Painter(), x1, y1, x2, y2, colour);
    Touched();
}

void QtCanvas::LineTo(Single x2, Single y2, Double colour)
{
    StrokeSegment(Painter(), CurrentX, CurrentY, x2, y2, colour);
    Touched();
}

void QtCanvas::Box(Single x1, Single y1, Single x2, Single y2, Double colour)
{
    QPainter& p = Painter();
    if (p.isActive())
        raster::BoxOutline(p,
            raster::PixelRect(raster::ToPixel(x1, twipsX), raster::ToPixel(y1, twipsY),
                raster::ToPixel(x2, twipsX), raster::ToPixel(y2, twipsY)),
            std::max<int>(DrawWidth, 1), ToQColor(colour));
    CurrentX = x2;
    CurrentY = y2;
    Touched();
}

void QtCanvas::FilledBox(Single x1, Single y1, Single x2, Single y2, Double colour)
{
    QPainter& p = Painter();
    if (p.isActive())
        p.fillRect(raster::PixelRect(raster::ToPixel(x1, twipsX), raster::ToPixel(y1, twipsY),
                       raster::ToPixel(x2, twipsX), raster::ToPixel(y2, twipsY)),
            ToQColor(colour));
    CurrentX = x2;
    CurrentY = y2;
    Touched();
}

void QtCanvas::Circle(
    Single x, Single y, Single radius, std::optional<Double> colour, std::optional<Single> aspect)
{
    QPainter& p = Painter();
    if (p.isActive()) {
        const raster::HalfAxes axes = raster::EllipseHalfAxes(radius, aspect, twipsX, twipsY);
        const std::optional<QColor> fill
            = FillStyle == 0 ? std::optional<QColor>(ToQColor(FillColor)) : std::nullopt;
        ellipses.Draw(p, raster::ToPixel(x, twipsX), raster::ToPixel(y, twipsY), axes.a, axes.b,
            std::max<int>(DrawWidth, 1), ToQColor(colour.value_or(ForeColor)), fill);
    }
    CurrentX = x;
    CurrentY = y;
    Touched();
}

void QtCanvas::PSet(Single x, Single y)
{
    QPainter& p = Painter();
    if (p.isActive()) {
        p.fillRect(
            raster::Dot(raster::ToPixel(x, twipsX), raster::ToPixel(y, twipsY), std::max<int>(DrawWidth, 1)),
            ToQColor(ForeColor));
    }
    CurrentX = x;
    CurrentY = y;
    Touched();
}

void QtCanvas::Print(std::string_view text)
{
    const Single lineHeight = TextHeight(text);
    if (!text.empty()) {
        QPainter& p = Painter();
        if (p.isActive()) {
            p.setFont(fonts.Font(FontSize));
            p.setPen(ToQColor(ForeColor));
            p.drawText(QPointF(raster::ToPixel(CurrentX, twipsX),
                           raster::ToPixel(CurrentY, twipsY) + fonts.Ascent(FontSize)),
                FromUtf8(text));
        }
    }
    CurrentX = 0;
    CurrentY += lineHeight;
    Touched();
}

Single QtCanvas::TextWidth(std::string_view text) { return fonts.Width(FontSize, text); }

Single QtCanvas::TextHeight(std::string_view) { return fonts.Height(FontSize); }

} // namespace orvanta
