// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A canvas that writes the drawing as an SVG document of vector primitives, one element per
// operation in the order of the calls: rectangles for Cls, filled boxes and points, lines, box
// outlines, ellipses with their fill, and text.
//
//   SvgCanvas svg(Rgb(255, 255, 255), 15, 15, QSize(496, 371), 5625);
//   svg.FontSize = 8;
//   DrawDiagram(s, svg, latitudeText, dateText);
//   const QByteArray document = svg.Document();
//
// Geometry. The view box, width and height are the inner area in (logical) pixels. Every position
// lies in the model pixel the canvas gives it, as on the bitmap, and strokes run through pixel
// centres, so that they cover the pixels the bitmap covers: a line joins the centres of its end
// pixels (square caps at width 1 and along the pixel rows and columns, round caps otherwise, as in
// the bitmap); a box outline runs through the centres of its edge pixels; a filled box, a point and
// the background are whole-pixel rectangles; an ellipse has its half-axes around the centre of its
// pixel, and a flat one is the line of pixels that the bitmap paints for it. The root asks for
// crisp edges, as the bitmap has none smoothed. Text is in programFontFamily at the pixel size
// QtCanvas draws it, its baseline where QtCanvas puts it, and TextWidth and TextHeight are
// QtCanvas's own, so that a drawing lays out its labels identically on both.

#include <QByteArray>
#include <QRect>
#include <QSize>

#include "diagram/canvas/Canvas.h"
#include "diagram/canvas/CanvasText.h"
#include "diagram/canvas/SvgWriter.h"

namespace orvanta {

class SvgCanvas final : private Surface, public Canvas {
public:
    // backColor: packed RGB, what Cls fills with. The ratios are the screen's twips per pixel,
    // innerPixels the drawing's size, outerHeight what Height reports (twips, border included).
    SvgCanvas(Double backColor, Integer twipsPerPixelX, Integer twipsPerPixelY, QSize innerPixels,
        Single outerHeight);
    // The same as the canvas described by format, with its font size.
    explicit SvgCanvas(const CanvasFormat& format);

    // The document of everything drawn since the last Cls, UTF-8.
    QByteArray Document() const;

private:
    // The surface: each primitive written as an element.
    void Clear() override;
    void DrawStroke(int x1, int y1, int x2, int y2, int width, Double colour) override;
    void DrawFill(const QRect& pixels, Double colour) override;
    void DrawFrame(const QRect& bounds, int width, Double colour) override;
    void DrawEllipse(int cx, int cy, raster::HalfAxes axes, int width, Double outline,
        std::optional<Double> fill) override;
    void DrawText(int x, int top, std::string_view text, Single fontSize, Double colour) override;
    Single TextAdvance(std::string_view text, Single fontSize) override;
    Single LineSpacing(Single fontSize) override;
    Single OuterHeight() const override { return outerHeight; }

    Double backColour;
    QSize size;
    Single outerHeight;
    CanvasText fonts;
    SvgWriter elements; // since the last Cls
};

} // namespace orvanta
