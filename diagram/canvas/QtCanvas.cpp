// SPDX-License-Identifier: GPL-3.0-or-later
#include "diagram/canvas/QtCanvas.h"

#include <QString>
#include <algorithm>
#include <cmath>

#include "diagram/canvas/Colour.h"
#include "diagram/canvas/ImagePixels.h"
#include "diagram/canvas/Painting.h"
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
    ForgetPicture();
    holdable = false; // a picture being drawn goes on from the filled image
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

QPainter* QtCanvas::Painting()
{
    if (!painter) {
        painter = std::make_unique<QPainter>();
        if (!image.isNull()) {
            painter->begin(&image);
            painter->setRenderHint(QPainter::Antialiasing, false);
            painter->setRenderHint(QPainter::TextAntialiasing, true);
        }
    }
    return painter->isActive() ? painter.get() : nullptr;
}

void QtCanvas::Open()
{
    if (sessionDepth++ > 0) // a part of the outer drawing
        return;
    // The painter opens at the first primitive that needs painting.
    repeating = !held.empty();
    repeated = 0;
    holdable = true;
}

void QtCanvas::Close()
{
    if (sessionDepth == 0)
        return;
    if (--sessionDepth > 0)
        return;
    if (repeating && repeated == held.size()) {
        repeating = false;
        return; // the image is as it was: nothing to repaint
    }
    if (repeating) // the held picture's first primitives, and no more
        PaintFromStart();
    if (!holdable)
        ForgetPicture();
    ClosePainter();
    Changed();
}

void QtCanvas::ForgetPicture()
{
    held.clear();
    repeating = false;
}

// Called for every primitive of a picture that is drawn again: kept to a comparison.
inline void QtCanvas::Draw(Primitive p)
{
    if (repeating && repeated < held.size() && held[repeated] == p) {
        ++repeated;
        return; // already in the image, where the drawing stands
    }
    DrawNew(std::move(p));
}

void QtCanvas::DrawNew(Primitive p)
{
    if (sessionDepth > 0) {
        if (repeating)
            PaintFromStart();
        // The drawing's picture becomes the one held; one that does not start with Cls stands on what
        // lay there before and is not held.
        if (held.empty() && p.kind != Primitive::Kind::Clear)
            holdable = false;
    } else {
        ForgetPicture(); // drawn over
    }
    Paint(p);
    Reached(p);
    if (sessionDepth == 0) {
        ClosePainter();
        Changed();
        return;
    }
    held.push_back(std::move(p));
}

// The image still holds the held picture, and the drawing has repeated its first primitives, then
// differs: the image is painted again from its Cls. The first primitives' pixels come out as they
// were; what the held picture's later primitives reached changes.
void QtCanvas::PaintFromStart()
{
    repeating = false;
    if (repeated == 0) { // a drawing that does not start with Cls, painted over the held picture
        ForgetPicture();
        return;
    }
    std::for_each(held.begin() + static_cast<std::ptrdiff_t>(repeated), held.end(),
        [this](const Primitive& p) { Reached(p); });
    held.resize(repeated);
    for (const Primitive& p : held)
        Paint(p);
}

void QtCanvas::Reached(const Primitive& p)
{
    if (!tracking)
        return;
    QSize textLine;
    if (p.kind == Primitive::Kind::Text)
        textLine = QSize(static_cast<int>(fonts.Width(p.fontSize, p.text) / TwipsPerPixelX()),
            static_cast<int>(fonts.Height(p.fontSize) / TwipsPerPixelY()));
    area.Reached(p, textLine);
}

void QtCanvas::Clear() { Draw({ .kind = Primitive::Kind::Clear }); }

void QtCanvas::DrawStroke(int x1, int y1, int x2, int y2, int width, Double colour)
{
    Draw({ .kind = Primitive::Kind::Stroke, .n = { x1, y1, x2, y2, width }, .colour = colour });
}

void QtCanvas::DrawFill(const QRect& pixels, Double colour)
{
    Draw({ .kind = Primitive::Kind::Fill,
        .n = { pixels.x(), pixels.y(), pixels.width(), pixels.height() },
        .colour = colour });
}

void QtCanvas::DrawFrame(const QRect& bounds, int width, Double colour)
{
    Draw({ .kind = Primitive::Kind::Frame,
        .n = { bounds.x(), bounds.y(), bounds.width(), bounds.height(), width },
        .colour = colour });
}

void QtCanvas::DrawEllipse(
    int cx, int cy, raster::HalfAxes axes, int width, Double outline, std::optional<Double> fill)
{
    Draw({ .kind = Primitive::Kind::Ellipse,
        .n = { cx, cy, width },
        .a = axes.a,
        .b = axes.b,
        .colour = outline,
        .fill = fill });
}

void QtCanvas::DrawText(int x, int top, std::string_view text, Single fontSize, Double colour)
{
    Draw({ .kind = Primitive::Kind::Text,
        .n = { x, top },
        .colour = colour,
        .fontSize = fontSize,
        .text = std::string(text) });
}

void QtCanvas::Paint(const Primitive& primitive)
{
    QPainter* p = Painting();
    if (!p)
        return;
    const auto& n = primitive.n;
    const QColor colour = ToQColor(primitive.colour);
    const qreal ratio = image.devicePixelRatio();
    switch (primitive.kind) {
    case Primitive::Kind::Clear:
        p->fillRect(QRectF(0, 0, innerWidth, innerHeight), ToQColor(backColour));
        break;
    case Primitive::Kind::Stroke: {
        // Qt's thin slanted lines, written directly at a whole ratio.
        const int width = n[4];
        const bool written = width == 1 && n[0] != n[2] && n[1] != n[3] && ratio == std::floor(ratio)
            && pixels::Writable(image)
            && pixels::ThinLine(image, static_cast<int>(ratio), n[0], n[1], n[2], n[3], colour.rgb());
        if (!written)
            painting::StrokeLine(*p, n[0], n[1], n[2], n[3], width, colour, ratio);
        break;
    }
    case Primitive::Kind::Fill:
        p->fillRect(QRect(n[0], n[1], n[2], n[3]), colour);
        break;
    case Primitive::Kind::Frame:
        painting::Frame(*p, QRect(n[0], n[1], n[2], n[3]), n[4], colour);
        break;
    case Primitive::Kind::Ellipse:
        ellipses.Draw(*p, n[0], n[1], primitive.a, primitive.b, n[2], colour,
            primitive.fill ? std::optional<QColor>(ToQColor(*primitive.fill)) : std::nullopt);
        break;
    case Primitive::Kind::Text:
        if (primitive.text.empty())
            break;
        p->setFont(fonts.Font(primitive.fontSize));
        p->setPen(colour);
        p->drawText(QPointF(n[0], n[1] + fonts.Ascent(primitive.fontSize)), FromUtf8(primitive.text));
        break;
    }
}

Single QtCanvas::TextAdvance(std::string_view text, Single fontSize) { return fonts.Width(fontSize, text); }

Single QtCanvas::LineSpacing(Single fontSize) { return fonts.Height(fontSize); }

} // namespace orvanta
