// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/RecordingCanvas.h"

namespace orvanta {

using Kind = Recorded::Kind;

RecordingCanvas::RecordingCanvas(Single outerHeight, Integer twipsPerPixelX, Integer twipsPerPixelY)
    : Canvas(*this, 1, 1)
    , CharWidth(6.0f * twipsPerPixelX)
    , LineHeight(13.0f * twipsPerPixelY)
    , outer(outerHeight)
{
}

std::vector<Recorded> RecordingCanvas::Only(Kind kind) const
{
    std::vector<Recorded> found;
    for (const Recorded& p : primitives)
        if (p.kind == kind)
            found.push_back(p);
    return found;
}

Recorded& RecordingCanvas::Record(Kind kind)
{
    Recorded& p = primitives.emplace_back();
    p.kind = kind;
    p.atX = CurrentX;
    p.atY = CurrentY;
    p.drawStyle = DrawStyle;
    p.drawWidth = DrawWidth;
    p.fillStyle = FillStyle;
    p.fillColor = FillColor;
    return p;
}

void RecordingCanvas::Open() { Record(Kind::Open); }

void RecordingCanvas::Close() { Record(Kind::Close); }

void RecordingCanvas::Clear() { Record(Kind::Clear); }

void RecordingCanvas::DrawStroke(int x1, int y1, int x2, int y2, int width, Double colour)
{
    Recorded& p = Record(Kind::Stroke);
    p.x1 = x1, p.y1 = y1, p.x2 = x2, p.y2 = y2;
    p.width = width;
    p.colour = colour;
}

void RecordingCanvas::DrawFill(const QRect& pixels, Double colour)
{
    Recorded& p = Record(Kind::Fill);
    p.x1 = pixels.left(), p.y1 = pixels.top(), p.x2 = pixels.right(), p.y2 = pixels.bottom();
    p.colour = colour;
}

void RecordingCanvas::DrawFrame(const QRect& bounds, int width, Double colour)
{
    Recorded& p = Record(Kind::Frame);
    p.x1 = bounds.left(), p.y1 = bounds.top(), p.x2 = bounds.right(), p.y2 = bounds.bottom();
    p.width = width;
    p.colour = colour;
}

void RecordingCanvas::DrawEllipse(
    int cx, int cy, raster::HalfAxes axes, int width, Double outline, std::optional<Double> fill)
{
    Recorded& p = Record(Kind::Ellipse);
    p.x1 = cx, p.y1 = cy;
    p.a = axes.a, p.b = axes.b;
    p.width = width;
    p.colour = outline;
    p.fill = fill;
}

void RecordingCanvas::DrawText(int x, int top, std::string_view text, Single fontSize, Double colour)
{
    Recorded& p = Record(Kind::Text);
    p.x1 = x, p.y1 = top;
    p.text = std::string(text);
    p.fontSize = fontSize;
    p.colour = colour;
}

Single RecordingCanvas::TextAdvance(std::string_view text, Single)
{
    int codePoints = 0;
    for (const char ch : text)
        codePoints += (static_cast<unsigned char>(ch) & 0xc0) != 0x80;
    return codePoints * CharWidth;
}

} // namespace orvanta
