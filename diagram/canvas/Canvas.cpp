// SPDX-License-Identifier: GPL-3.0-or-later
#include "diagram/canvas/Canvas.h"

#include <algorithm>

namespace orvanta {

using Kind = CanvasCall::Kind;

// Ratios below 1 are raised to 1, so a zero ratio becomes 1 and the twips-to-pixel division stays
// defined. The surface and the log are kept by reference and pointer, so both must outlive the
// canvas.
Canvas::Canvas(Surface& drawnOn, Integer twipsPerPixelX, Integer twipsPerPixelY, CallLog* calls)
    : surface(drawnOn)
    , twipsX(std::max<Integer>(twipsPerPixelX, 1))
    , twipsY(std::max<Integer>(twipsPerPixelY, 1))
    , log(calls)
{
}

int Canvas::PenWidth() const { return std::max<int>(DrawWidth, 1); }

int Canvas::PixelX(Single x) const { return raster::ToPixel(x, twipsX); }

int Canvas::PixelY(Single y) const { return raster::ToPixel(y, twipsY); }

void Canvas::Cls()
{
    Log({ .kind = Kind::Cls });
    surface.Clear();
    CurrentX = 0;
    CurrentY = 0;
}

// The position keeps the unrounded twips, not the pixel painted: at 15 twips per pixel, x2 = 100
// lands in pixel 6 but CurrentX stays 100, so a chain of LineTo calls gathers no rounding error.
void Canvas::Stroke(Single x1, Single y1, Single x2, Single y2, Double colour)
{
    surface.DrawStroke(PixelX(x1), PixelY(y1), PixelX(x2), PixelY(y2), PenWidth(), colour);
    CurrentX = x2;
    CurrentY = y2;
}

void Canvas::Line(Single x1, Single y1, Single x2, Single y2)
{
    // No colour goes into the record, which lets a log tell this form from one given ForeColor
    // explicitly.
    Log({ .kind = Kind::Line, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2 });
    Stroke(x1, y1, x2, y2, ForeColor);
}

void Canvas::Line(Single x1, Single y1, Single x2, Single y2, Double colour)
{
    Log({ .kind = Kind::Line, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2, .colour = colour });
    Stroke(x1, y1, x2, y2, colour);
}

void Canvas::LineTo(Single x2, Single y2, Double colour)
{
    // Must come before Stroke, which overwrites the position recorded here as the start.
    Log({ .kind = Kind::LineTo, .x1 = CurrentX, .y1 = CurrentY, .x2 = x2, .y2 = y2, .colour = colour });
    Stroke(CurrentX, CurrentY, x2, y2, colour);
}

void Canvas::Box(Single x1, Single y1, Single x2, Single y2, Double colour)
{
    Log({ .kind = Kind::Box, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2, .colour = colour });
    const int width = PenWidth();
    const QRect bounds
        = raster::OutlineBounds(raster::PixelRect(PixelX(x1), PixelY(y1), PixelX(x2), PixelY(y2)), width);
    // When the pen is too wide to leave a hollow, the same bounds are painted as one fill.
    if (raster::OutlineIsSolid(bounds, width))
        surface.DrawFill(bounds, colour);
    else
        surface.DrawFrame(bounds, width, colour);
    CurrentX = x2;
    CurrentY = y2;
}

void Canvas::FilledBox(Single x1, Single y1, Single x2, Single y2, Double colour)
{
    Log({ .kind = Kind::FilledBox, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2, .colour = colour });
    // Neither the pen width nor FillColor plays a part here; a border takes a separate Box call,
    // as in DrawStickBar.
    surface.DrawFill(raster::PixelRect(PixelX(x1), PixelY(y1), PixelX(x2), PixelY(y2)), colour);
    CurrentX = x2;
    CurrentY = y2;
}

void Canvas::Circle(
    Single x, Single y, Single radius, std::optional<Double> colour, std::optional<Single> aspect)
{
    Log({ .kind = Kind::Circle, .x1 = x, .y1 = y, .radius = radius, .aspect = aspect, .colour = colour });
    // Both ratios go into the half axes because the radius is in twips and pixels need not be
    // square. FillColor is passed on only while FillStyle is 0, so callers set it back to 1 after
    // filled discs.
    surface.DrawEllipse(PixelX(x), PixelY(y), raster::EllipseHalfAxes(radius, aspect, twipsX, twipsY),
        PenWidth(), colour.value_or(ForeColor),
        FillStyle == 0 ? std::optional<Double>(FillColor) : std::nullopt);
    CurrentX = x;
    CurrentY = y;
}

void Canvas::PSet(Single x, Single y)
{
    Log({ .kind = Kind::PSet, .x1 = x, .y1 = y });
    surface.DrawFill(raster::Dot(PixelX(x), PixelY(y), PenWidth()), ForeColor);
    CurrentX = x;
    CurrentY = y;
}

void Canvas::Print(std::string_view text)
{
    Log({ .kind = Kind::Print, .x1 = CurrentX, .y1 = CurrentY, .text = text });
    const Single lineHeight = surface.LineSpacing(FontSize);
    surface.DrawText(PixelX(CurrentX), PixelY(CurrentY), text, FontSize, ForeColor);
    // The left margin is not remembered, so DrawLabel sets CurrentX again before each line. Empty
    // text still moves down a line.
    CurrentX = 0;
    CurrentY += lineHeight;
}

Single Canvas::TextWidth(std::string_view text) { return surface.TextAdvance(text, FontSize); }

// The text is ignored: the result is one line's spacing at the current FontSize.
Single Canvas::TextHeight(std::string_view) { return surface.LineSpacing(FontSize); }

Single Canvas::Height() const { return surface.OuterHeight(); }

void Canvas::BeginDrawing()
{
    // No nesting count is kept here; every call reaches the surface, so each needs its matching
    // EndDrawing.
    Log({ .kind = Kind::BeginDrawing });
    surface.Open();
}

void Canvas::EndDrawing()
{
    Log({ .kind = Kind::EndDrawing });
    surface.Close();
}

} // namespace orvanta
