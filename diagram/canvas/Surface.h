// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a canvas draws on. The canvas operations (diagram/canvas/Canvas.h) settle everything the
// surfaces share — the pen width, the colour when none is given, the model pixels of every
// position, the box and the dot a point covers — and hand the surface one primitive each, in
// model pixels. A surface knows how to paint them: into an image, as SVG, or not at all.

#include <QRect>
#include <optional>
#include <string_view>

#include "diagram/canvas/PixelGeometry.h"
#include "state/Types.h"

namespace orvanta {

class Surface {
public:
    virtual ~Surface() = default;

    // A whole drawing begins and ends (brackets nest), so the surface can keep its painting
    // resources open between the primitives; one that still holds a drawing of the same
    // primitives, which starts with a Clear, may leave its pixels as they are. The primitives
    // between still come.
    virtual void Open() { }
    virtual void Close() { }

    // Everything filled with the background colour.
    virtual void Clear() = 0;
    // A stroke of width pixels covering the pixels of both end points.
    virtual void DrawStroke(int x1, int y1, int x2, int y2, int width, Double colour) = 0;
    // Whole pixels filled.
    virtual void DrawFill(const QRect& pixels, Double colour) = 0;
    // The outline of a box that has an inside: bands of width pixels along the edges of bounds.
    virtual void DrawFrame(const QRect& bounds, int width, Double colour) = 0;
    // An ellipse around the centre of pixel (cx, cy), outlined with a pen of width pixels, filled
    // when a fill is given.
    virtual void DrawEllipse(
        int cx, int cy, raster::HalfAxes axes, int width, Double outline, std::optional<Double> fill)
        = 0;
    // Text of fontSize points with the top of its line at pixel row top; nothing when it is empty.
    virtual void DrawText(int x, int top, std::string_view text, Single fontSize, Double colour) = 0;

    // The advance of text and the height of a line, whole pixels given in twips.
    virtual Single TextAdvance(std::string_view text, Single fontSize) = 0;
    virtual Single LineSpacing(Single fontSize) = 0;
    // The outer height of the box the surface is the inside of, in twips, border included.
    virtual Single OuterHeight() const = 0;
};

} // namespace orvanta
