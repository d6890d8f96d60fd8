// SPDX-License-Identifier: GPL-3.0-or-later
#include "diagram/canvas/QtCanvas.h"

#include <QString>
#include <cmath>
#include <cstring>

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

void QtCanvas::Open()
{
    if (sessionDepth++ == 0)
        Painting();
}

void QtCanvas::Close()
{
    if (sessionDepth == 0)
        return;
    if (--sessionDepth > 0)
        return;
    ClosePainter();
    Changed();
}

QPainter* QtCanvas::Painting()
{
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

void QtCanvas::OpenPicture()
{
    ++sessionDepth; // the painter opens at the first primitive that needs painting
    if (pictureDepth++ > 0) // a part of the outer picture
        return;
    repeating = !held.primitives.empty();
    repeated = 0;
    repeatedText = 0;
    holdable = true;
    if (!repeating)
        held.texts.clear();
}

void QtCanvas::ClosePicture()
{
    if (pictureDepth == 0)
        return;
    if (--pictureDepth == 0) {
        if (repeating && repeated == held.primitives.size()) {
            repeating = false;
            --sessionDepth; // the image is as it was: nothing to repaint
            return;
        }
        if (repeating) // the held picture's first primitives, and no more
            PaintFromStart();
        if (!holdable)
            ForgetPicture();
        ++picturesPainted;
    }
    Close();
}

void QtCanvas::ForgetPicture()
{
    held.primitives.clear();
    held.texts.clear();
    repeating = false;
}

// Called for every primitive of a picture that is drawn again: kept to a few comparisons.
inline bool QtCanvas::Repeats(const Primitive& p, std::string_view text) const
{
    if (repeated == held.primitives.size())
        return false;
    const Primitive& h = held.primitives[repeated];
    // Equal bytes are equal numbers, so the same pixels; numbers equal in other bytes (0 and -0) only
    // paint again.
    return std::memcmp(&h, &p, sizeof p) == 0 // NOLINT(bugprone-suspicious-memory-comparison): as above
        && (text.empty() || std::memcmp(held.texts.data() + repeatedText, text.data(), text.size()) == 0);
}

void QtCanvas::PaintFromStart()
{
    repeating = false;
    held.primitives.resize(repeated);
    held.texts.resize(repeatedText);
    std::size_t at = 0;
    for (const Primitive& p : held.primitives) {
        Paint(p, std::string_view(held.texts).substr(at, p.textLength));
        at += p.textLength;
    }
}

inline void QtCanvas::Take(const Primitive& p, std::string_view text)
{
    if (repeating && Repeats(p, text)) {
        ++repeated;
        repeatedText += text.size();
        return; // already in the image, where the picture stands
    }
    TakeNew(p, text);
}

void QtCanvas::TakeNew(const Primitive& p, std::string_view text)
{
    if (pictureDepth > 0) {
        if (repeating)
            PaintFromStart();
        // The picture being drawn becomes the one held; one that does not start with Cls stands on
        // what lay there before and is not held.
        if (held.primitives.empty() && p.kind != Primitive::Kind::Clear)
            holdable = false;
        held.primitives.push_back(p);
        if (!text.empty())
            held.texts.append(text);
    } else {
        ForgetPicture(); // drawn over
    }
    Paint(p, text);
    if (sessionDepth == 0)
        Touched();
}

void QtCanvas::Touched()
{
    if (sessionDepth > 0)
        return;
    ClosePainter();
    Changed();
}

void QtCanvas::Clear() { Take({ .kind = Primitive::Kind::Clear }); }

void QtCanvas::DrawStroke(int x1, int y1, int x2, int y2, int width, Double colour)
{
    Take({ .kind = Primitive::Kind::Stroke, .n = { x1, y1, x2, y2, width }, .colour = colour });
}

void QtCanvas::DrawFill(const QRect& pixels, Double colour)
{
    Take({ .kind = Primitive::Kind::Fill,
        .n = { pixels.x(), pixels.y(), pixels.width(), pixels.height() },
        .colour = colour });
}

void QtCanvas::DrawFrame(const QRect& bounds, int width, Double colour)
{
    Take({ .kind = Primitive::Kind::Frame,
        .n = { bounds.x(), bounds.y(), bounds.width(), bounds.height(), width },
        .colour = colour });
}

void QtCanvas::DrawEllipse(
    int cx, int cy, raster::HalfAxes axes, int width, Double outline, std::optional<Double> fill)
{
    Take({ .kind = Primitive::Kind::Ellipse,
        .filled = fill.has_value(),
        .n = { cx, cy, width },
        .a = axes.a,
        .b = axes.b,
        .colour = outline,
        .fill = fill.value_or(0) });
}

void QtCanvas::DrawText(int x, int top, std::string_view text, Single fontSize, Double colour)
{
    Take({ .kind = Primitive::Kind::Text,
             .n = { x, top },
             .fontSize = fontSize,
             .textLength = static_cast<std::uint32_t>(text.size()),
             .colour = colour },
        text);
}

void QtCanvas::Paint(const Primitive& primitive, std::string_view text)
{
    QPainter* p = Painting();
    if (!p)
        return;
    const auto& n = primitive.n;
    const Double colour = primitive.colour;
    const qreal ratio = image.devicePixelRatio();
    switch (primitive.kind) {
    case Primitive::Kind::Clear:
        p->fillRect(QRectF(0, 0, innerWidth, innerHeight), ToQColor(backColour));
        if (tracking)
            area.Painted(PaintedOp::Clear(backColour));
        break;
    case Primitive::Kind::Stroke: {
        // Qt's thin slanted lines, written directly at a whole ratio.
        const int width = n[4];
        const bool written = width == 1 && n[0] != n[2] && n[1] != n[3] && ratio == std::floor(ratio)
            && pixels::Writable(image)
            && pixels::ThinLine(
                image, static_cast<int>(ratio), n[0], n[1], n[2], n[3], ToQColor(colour).rgb());
        if (!written)
            raster::StrokeLine(*p, n[0], n[1], n[2], n[3], width, ToQColor(colour), ratio);
        if (tracking)
            area.Painted(PaintedOp::Stroke(n[0], n[1], n[2], n[3], width, colour));
        break;
    }
    case Primitive::Kind::Fill: {
        const QRect pixels(n[0], n[1], n[2], n[3]);
        p->fillRect(pixels, ToQColor(colour));
        if (tracking)
            area.Painted(PaintedOp::Fill(pixels, colour));
        break;
    }
    case Primitive::Kind::Frame: {
        const QRect bounds(n[0], n[1], n[2], n[3]);
        raster::Frame(*p, bounds, n[4], ToQColor(colour));
        if (tracking)
            area.Painted(PaintedOp::Frame(bounds, n[4], colour));
        break;
    }
    case Primitive::Kind::Ellipse: {
        const int cx = n[0], cy = n[1], width = n[2];
        const QColor outlineColour = ToQColor(colour);
        const std::optional<QColor> fillColour
            = primitive.filled ? std::optional<QColor>(ToQColor(primitive.fill)) : std::nullopt;
        // At a whole ratio the rows are written as runs into the image; otherwise Qt fills them.
        if (ratio == std::floor(ratio) && ratio >= 1 && pixels::Writable(image))
            pixels::Ellipse(image, static_cast<int>(ratio), cx, cy,
                ellipseRows.Rows(primitive.a, primitive.b, width), outlineColour.rgb(),
                fillColour ? std::optional<QRgb>(fillColour->rgb()) : std::nullopt);
        else
            ellipses.Draw(*p, cx, cy, primitive.a, primitive.b, width, outlineColour, fillColour);
        if (tracking)
            area.Painted(PaintedOp::Ellipse(cx, cy, primitive.a, primitive.b,
                raster::HalfExtent(primitive.a, width), raster::HalfExtent(primitive.b, width), width, colour,
                primitive.filled ? primitive.fill : -1));
        break;
    }
    case Primitive::Kind::Text: {
        if (text.empty())
            break;
        const int x = n[0], top = n[1];
        const Single fontSize = primitive.fontSize;
        p->setFont(fonts.Font(fontSize));
        p->setPen(ToQColor(colour));
        p->drawText(QPointF(x, top + fonts.Ascent(fontSize)), FromUtf8(text));
        if (tracking) {
            const QRect line(x, top, static_cast<int>(fonts.Width(fontSize, text) / TwipsPerPixelX()),
                static_cast<int>(fonts.Height(fontSize) / TwipsPerPixelY()));
            area.Painted(PaintedOp::Text(line, text, fontSize, colour));
        }
        break;
    }
    }
}

Single QtCanvas::TextAdvance(std::string_view text, Single fontSize) { return fonts.Width(fontSize, text); }

Single QtCanvas::LineSpacing(Single fontSize) { return fonts.Height(fontSize); }

} // namespace orvanta
