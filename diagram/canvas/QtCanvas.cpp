// SPDX-License-Identifier: GPL-3.0-or-later
#include "diagram/canvas/QtCanvas.h"

#include <QString>
#include <cmath>

#include "diagram/canvas/Colour.h"
#include "state/Numeric.h"

namespace orvanta {

QtCanvas::QtCanvas(Double backColor, Integer twipsPerPixelX, Integer twipsPerPixelY)
    : Canvas(*this, twipsPerPixelX, twipsPerPixelY)
    , backColour(backColor)
    , fonts(TwipsPerPixelX(), TwipsPerPixelY())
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
    // A painter paints at no ratio below 1 (it takes the larger of its device's ratio and 1), so
    // below 1 the image is the model pixels, the whole picture, which the window scales down.
    const qreal ratio = devicePixelRatio > 1 ? devicePixelRatio : 1.0;
    innerWidth = std::max(0, RoundToEven<int>(width / TwipsPerPixelX()) - 2 * borderPixels);
    innerHeight = std::max(0, RoundToEven<int>(height / TwipsPerPixelY()) - 2 * borderPixels);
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

CanvasFormat QtCanvas::Format() const
{
    return { backColour, TwipsPerPixelX(), TwipsPerPixelY(), innerWidth, innerHeight, outerHeight, FontSize };
}

QtCanvas::Session::Session(QtCanvas& c)
    : canvas(c)
{
    canvas.BeginDrawing();
}

QtCanvas::Session::~Session() { canvas.EndDrawing(); }

void QtCanvas::Open()
{
    if (sessionDepth++ == 0)
        Painter();
}

void QtCanvas::Close()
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

void QtCanvas::Clear()
{
    QPainter& p = Painter();
    if (p.isActive())
        p.fillRect(QRectF(0, 0, innerWidth, innerHeight), ToQColor(backColour));
    Touched();
}

void QtCanvas::DrawStroke(int x1, int y1, int x2, int y2, int width, Double colour)
{
    QPainter& p = Painter();
    if (p.isActive())
        raster::StrokeLine(p, x1, y1, x2, y2, width, ToQColor(colour), image.devicePixelRatio());
    Touched();
}

void QtCanvas::DrawFill(const QRect& pixels, Double colour)
{
    QPainter& p = Painter();
    if (p.isActive())
        p.fillRect(pixels, ToQColor(colour));
    Touched();
}

void QtCanvas::DrawFrame(const QRect& bounds, int width, Double colour)
{
    QPainter& p = Painter();
    if (p.isActive())
        raster::Frame(p, bounds, width, ToQColor(colour));
    Touched();
}

void QtCanvas::DrawEllipse(
    int cx, int cy, raster::HalfAxes axes, int width, Double outline, std::optional<Double> fill)
{
    QPainter& p = Painter();
    if (p.isActive())
        ellipses.Draw(p, cx, cy, axes.a, axes.b, width, ToQColor(outline),
            fill ? std::optional<QColor>(ToQColor(*fill)) : std::nullopt);
    Touched();
}

void QtCanvas::DrawText(int x, int top, std::string_view text, Single fontSize, Double colour)
{
    if (!text.empty()) {
        QPainter& p = Painter();
        if (p.isActive()) {
            p.setFont(fonts.Font(fontSize));
            p.setPen(ToQColor(colour));
            p.drawText(QPointF(x, top + fonts.Ascent(fontSize)), FromUtf8(text));
        }
    }
    Touched();
}

Single QtCanvas::TextAdvance(std::string_view text, Single fontSize) { return fonts.Width(fontSize, text); }

Single QtCanvas::LineSpacing(Single fontSize) { return fonts.Height(fontSize); }

} // namespace orvanta
