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
// Geometry. The view box, width and height are the inner area in (logical) pixels. A position in
// twips lies in the model pixel that QtCanvas gives it (raster::ToPixel), and strokes run through
// pixel centres, so that they cover the pixels the bitmap covers: a line joins the centres of its
// end pixels (square caps at width 1 and along the pixel rows and columns, round caps otherwise,
// as in the bitmap); a box outline runs through the centres of its edge pixels; a filled box, a
// point and the background are whole-pixel rectangles; an ellipse has its half-axes around the
// centre of its pixel, and a flat one is the line of pixels that the bitmap paints for it. The
// root asks for crisp edges, as the bitmap has none smoothed. Text is in programFontFamily at the
// pixel size QtCanvas draws it, its baseline where QtCanvas puts it, and TextWidth and TextHeight
// are QtCanvas's own, so that a drawing lays out its labels identically on both.

#include <QByteArray>
#include <QRect>
#include <QSize>
#include <QString>
#include <QXmlStreamAttributes>
#include <vector>

#include "diagram/canvas/Canvas.h"
#include "diagram/canvas/CanvasText.h"

namespace orvanta {

class SvgCanvas final : public Canvas {
public:
    // backColor: packed RGB, what Cls fills with. The ratios are the screen's twips per pixel,
    // innerPixels the drawing's size, outerHeight what Height reports (twips, border included).
    SvgCanvas(Double backColor, Integer twipsPerPixelX, Integer twipsPerPixelY, QSize innerPixels,
        Single outerHeight);

    // The document of everything drawn since the last Cls, UTF-8.
    QByteArray Document() const;

    void Cls() override;
    void Line(Single x1, Single y1, Single x2, Single y2) override;
    void Line(Single x1, Single y1, Single x2, Single y2, Double colour) override;
    void LineTo(Single x2, Single y2, Double colour) override;
    void Box(Single x1, Single y1, Single x2, Single y2, Double colour) override;
    void FilledBox(Single x1, Single y1, Single x2, Single y2, Double colour) override;
    void Circle(Single x, Single y, Single radius, std::optional<Double> colour = std::nullopt,
        std::optional<Single> aspect = std::nullopt) override;
    void PSet(Single x, Single y) override;
    void Print(std::string_view text = {}) override;
    Single TextWidth(std::string_view text) override;
    Single TextHeight(std::string_view text) override;
    Single Height() const override { return outerHeight; }

private:
    struct Element {
        QString name;
        QXmlStreamAttributes attributes;
        QString text;
    };

    Element& Add(const QString& name);
    void Rectangle(const QRect& pixels, Double colour); // filled, whole pixels
    void Stroke(Single x1, Single y1, Single x2, Single y2, Double colour);
    int PixelX(Single x) const;
    int PixelY(Single y) const;
    int PenWidth() const;

    Double backColour;
    Integer twipsX;
    Integer twipsY;
    QSize size;
    Single outerHeight;
    CanvasText fonts;
    std::vector<Element> elements;
};

} // namespace orvanta
