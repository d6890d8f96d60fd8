// SPDX-License-Identifier: GPL-3.0-or-later
#include "diagram/canvas/QtCanvas.h"

#include <QString>
#include <cmath>

#include "diagram/canvas/Colour.h"
#include "diagram/canvas/ImagePixels.h"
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
    heldPicture.clear();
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
    // Copying a large image to the screen costs more than noting what is painted into it; at a
    // whole ratio, where model pixels are whole device pixels.
    tracking
        = ratio == std::floor(ratio) && static_cast<qint64>(image.width()) * image.height() >= largeImage;
    area.Resized(innerWidth, innerHeight);
    wholeImage = QRegion(0, 0, innerWidth, innerHeight);
    Changed();
}

void QtCanvas::Changed()
{
    changedArea = tracking ? area.Take() : wholeImage;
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
        Painting();
}

void QtCanvas::Close()
{
    if (sessionDepth == 0 || --sessionDepth > 0)
        return;
    ClosePainter();
    Changed();
}

QPainter* QtCanvas::Painting()
{
    if (keeping)
        return nullptr;
    if (!painter) {
        painter = std::make_unique<QPainter>();
        if (!image.isNull()) {
            painter->begin(&image);
            painter->setRenderHint(QPainter::Antialiasing, false);
            painter->setRenderHint(QPainter::TextAntialiasing, true);
            // A rectangular clip changes no pixel, but with one Qt writes one-pixel lines straight
            // into the image instead of through its span clipping.
            painter->setClipRect(QRect(0, 0, innerWidth, innerHeight));
        }
    }
    return painter->isActive() ? painter.get() : nullptr;
}

std::string QtCanvas::Settings() const
{
    std::string key;
    const auto append
        = [&key](const auto& value) { key.append(reinterpret_cast<const char*>(&value), sizeof value); };
    append(innerWidth);
    append(innerHeight);
    append(image.width());
    append(image.height());
    append(image.devicePixelRatio());
    append(backColour);
    append(TwipsPerPixelX());
    append(TwipsPerPixelY());
    return key;
}

void QtCanvas::OpenPicture(const std::string& key)
{
    if (pictureDepth++ > 0) { // a part of the outer picture
        Open();
        return;
    }
    std::string full = key + Settings();
    if (!heldPicture.empty() && full == heldPicture) {
        keeping = true;
        ++sessionDepth; // no painter is opened
        return;
    }
    heldPicture.clear();
    newPicture = std::move(full);
    clearFirst = true;
    Open();
}

void QtCanvas::ClosePicture()
{
    if (pictureDepth == 0)
        return;
    if (--pictureDepth > 0) {
        Close();
        return;
    }
    if (keeping) {
        keeping = false;
        --sessionDepth; // the image is as it was: nothing to repaint
        return;
    }
    heldPicture = std::move(newPicture);
    ++picturesPainted;
    Close();
}

void QtCanvas::Touched()
{
    if (pictureDepth == 0)
        heldPicture.clear(); // drawn over
    else if (clearFirst)
        newPicture.clear(); // drawn on what lay there before: not a picture of its key alone
    if (sessionDepth > 0)
        return;
    ClosePainter();
    Changed();
}

void QtCanvas::Clear()
{
    if (QPainter* p = Painting()) {
        p->fillRect(QRectF(0, 0, innerWidth, innerHeight), ToQColor(backColour));
        if (tracking)
            area.Painted(PaintedOp::Clear(backColour));
    }
    clearFirst = false;
    Touched();
}

void QtCanvas::DrawStroke(int x1, int y1, int x2, int y2, int width, Double colour)
{
    if (QPainter* p = Painting()) {
        // Qt's thin slanted lines, written directly at a whole ratio.
        const qreal ratio = image.devicePixelRatio();
        const bool written = width == 1 && x1 != x2 && y1 != y2 && ratio == std::floor(ratio)
            && pixels::Writable(image)
            && pixels::ThinLine(image, static_cast<int>(ratio), x1, y1, x2, y2, ToQColor(colour).rgb());
        if (!written)
            raster::StrokeLine(*p, x1, y1, x2, y2, width, ToQColor(colour), ratio);
        if (tracking)
            area.Painted(PaintedOp::Stroke(x1, y1, x2, y2, width, colour));
    }
    Touched();
}

void QtCanvas::DrawFill(const QRect& pixels, Double colour)
{
    if (QPainter* p = Painting()) {
        p->fillRect(pixels, ToQColor(colour));
        if (tracking)
            area.Painted(PaintedOp::Fill(pixels, colour));
    }
    Touched();
}

void QtCanvas::DrawFrame(const QRect& bounds, int width, Double colour)
{
    if (QPainter* p = Painting()) {
        raster::Frame(*p, bounds, width, ToQColor(colour));
        if (tracking)
            area.Painted(PaintedOp::Frame(bounds, width, colour));
    }
    Touched();
}

void QtCanvas::DrawEllipse(
    int cx, int cy, raster::HalfAxes axes, int width, Double outline, std::optional<Double> fill)
{
    if (QPainter* p = Painting()) {
        const QColor outlineColour = ToQColor(outline);
        const std::optional<QColor> fillColour = fill ? std::optional<QColor>(ToQColor(*fill)) : std::nullopt;
        const qreal ratio = image.devicePixelRatio();
        // At a whole ratio the rows are written as runs into the image; otherwise Qt fills them.
        if (ratio == std::floor(ratio) && ratio >= 1 && pixels::Writable(image))
            pixels::Ellipse(image, static_cast<int>(ratio), cx, cy, ellipseRows.Rows(axes.a, axes.b, width),
                outlineColour.rgb(), fillColour ? std::optional<QRgb>(fillColour->rgb()) : std::nullopt);
        else
            ellipses.Draw(*p, cx, cy, axes.a, axes.b, width, outlineColour, fillColour);
        if (tracking)
            area.Painted(PaintedOp::Ellipse(cx, cy, axes.a, axes.b, raster::HalfExtent(axes.a, width),
                raster::HalfExtent(axes.b, width), width, outline, fill ? *fill : -1));
    }
    Touched();
}

void QtCanvas::DrawText(int x, int top, std::string_view text, Single fontSize, Double colour)
{
    if (!text.empty()) {
        if (QPainter* p = Painting()) {
            p->setFont(fonts.Font(fontSize));
            p->setPen(ToQColor(colour));
            p->drawText(QPointF(x, top + fonts.Ascent(fontSize)), FromUtf8(text));
            if (tracking) {
                const QRect line(x, top, static_cast<int>(fonts.Width(fontSize, text) / TwipsPerPixelX()),
                    static_cast<int>(fonts.Height(fontSize) / TwipsPerPixelY()));
                area.Painted(PaintedOp::Text(line, text, fontSize, colour));
            }
        }
    }
    Touched();
}

Single QtCanvas::TextAdvance(std::string_view text, Single fontSize) { return fonts.Width(fontSize, text); }

Single QtCanvas::LineSpacing(Single fontSize) { return fonts.Height(fontSize); }

} // namespace orvanta
