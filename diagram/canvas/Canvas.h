// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drawing surface of a picture box: the operations the diagram and the globe draw with.
// Coordinates are twips (Single) from the top-left of the inner area, y downward; colours are
// packed RGB values. Three implementations: QtCanvas paints into a QImage; SvgCanvas writes the
// same drawing as an SVG document (the picture copy); RecordingCanvas (tests) logs every operation.

#include <optional>
#include <string_view>

#include "state/Types.h"

namespace orvanta {

class Canvas {
public:
    virtual ~Canvas() = default;

    // Drawing state, as the program sets it.
    Single CurrentX = 0;
    Single CurrentY = 0;
    Integer DrawStyle = 0; // 0 solid, 6 inside solid (drawn as 0 at width 1)
    Integer DrawWidth = 1; // pixels
    Integer FillStyle = 1; // 0 solid, 1 transparent
    Double FillColor = 0;
    Double ForeColor = 0; // black, never set by the program
    Single FontSize = 8; // points

    // Fill the image with the background colour; position (0, 0).
    virtual void Cls() = 0;
    // The five Line forms; each leaves the position at its second point.
    virtual void Line(Single x1, Single y1, Single x2, Single y2) = 0; // ForeColor
    virtual void Line(Single x1, Single y1, Single x2, Single y2, Double colour) = 0;
    virtual void LineTo(Single x2, Single y2, Double colour) = 0; // from the position
    virtual void Box(Single x1, Single y1, Single x2, Single y2, Double colour) = 0; // outline
    virtual void FilledBox(Single x1, Single y1, Single x2, Single y2, Double colour) = 0;
    // Outline in colour (else ForeColor), filled with FillColor when FillStyle is 0; an aspect
    // gives an ellipse with vertical radius radius x aspect. Position moves to the centre.
    virtual void Circle(Single x, Single y, Single radius, std::optional<Double> colour = std::nullopt,
        std::optional<Single> aspect = std::nullopt)
        = 0;
    // One pixel in ForeColor; position moves there.
    virtual void PSet(Single x, Single y) = 0;
    // Text with its top-left at the position, then CurrentX = 0 and CurrentY a line lower.
    virtual void Print(std::string_view text = {}) = 0;
    virtual Single TextWidth(std::string_view text) = 0;
    virtual Single TextHeight(std::string_view text) = 0;
    // Outer height in twips, border included.
    virtual Single Height() const = 0;

    // Bracket a whole drawing (they nest), so that an implementation can keep its painting
    // resources open between the operations. DrawDiagram calls them itself.
    virtual void BeginDrawing() { }
    virtual void EndDrawing() { }
};

} // namespace orvanta
