// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drawing surface of a picture box: the operations the diagram and the globe draw with, over a
// surface that paints them (diagram/canvas/Surface.h). Coordinates are twips (Single) from the
// top-left of the inner area, y downward; colours are packed RGB values.
//
// Each operation keeps the drawing state (the position, the pen width, the default colour) here,
// once for every surface, and hands its surface one primitive in model pixels: a position in twips
// lies in the model pixel (floor(x / twipsPerPixelX), floor(y / twipsPerPixelY)), a line or box
// covers the pixels of both its end points, PSet paints one point of the pen's width, a pen of
// DrawWidth n is n pixels wide (never less than one). The canvases are the front end joined to its
// surface: QtCanvas paints into a QImage, SvgCanvas writes the same drawing as an SVG document
// (the picture copy); the tests' recording canvas logs every operation as the program called it.

#include <optional>
#include <string>
#include <string_view>

#include "diagram/canvas/Surface.h"
#include "state/Types.h"

namespace orvanta {

// An operation as the program called it: what a canvas that logs its calls records.
struct CanvasCall {
    enum class Kind { Cls, Line, LineTo, Box, FilledBox, Circle, PSet, Print, BeginDrawing, EndDrawing };
    Kind kind;
    // Line forms and boxes: (x1, y1) to (x2, y2); LineTo starts at the position it found. Circle,
    // PSet and Print: the point in (x1, y1), which for Print is the text's top-left.
    Single x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Single radius = 0;
    std::optional<Single> aspect {};
    std::optional<Double> colour {}; // as given; none: ForeColor
    std::string_view text {};
};

class CallLog {
public:
    virtual void Called(const CanvasCall& call) = 0; // before the operation changes the state

protected:
    ~CallLog() = default;
};

// What a drawing needs to know of the canvas it is drawn on, to be drawn again elsewhere the same.
struct CanvasFormat {
    Double backColour = 0; // packed RGB, what Cls fills with
    Integer twipsPerPixelX = 15;
    Integer twipsPerPixelY = 15;
    int innerWidth = 0; // model pixels
    int innerHeight = 0;
    Single outerHeight = 0; // twips, border included
    Single fontSize = 8; // points
};

class Canvas {
public:
    // surface paints the primitives; the ratios are the screen's twips per pixel. log, when given,
    // hears every call.
    Canvas(Surface& surface, Integer twipsPerPixelX, Integer twipsPerPixelY, CallLog* log = nullptr);
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // Drawing state, as the program sets it.
    Single CurrentX = 0;
    Single CurrentY = 0;
    Integer DrawStyle = 0; // 0 solid, 6 inside solid (drawn as 0 at width 1)
    Integer DrawWidth = 1; // pixels
    Integer FillStyle = 1; // 0 solid, 1 transparent
    Double FillColor = 0;
    Double ForeColor = 0; // black, never set by the program
    Single FontSize = 8; // points

    Integer TwipsPerPixelX() const { return twipsX; }
    Integer TwipsPerPixelY() const { return twipsY; }

    // Fill the image with the background colour; position (0, 0).
    void Cls();
    // The five Line forms; each leaves the position at its second point.
    void Line(Single x1, Single y1, Single x2, Single y2); // ForeColor
    void Line(Single x1, Single y1, Single x2, Single y2, Double colour);
    void LineTo(Single x2, Single y2, Double colour); // from the position
    void Box(Single x1, Single y1, Single x2, Single y2, Double colour); // outline
    void FilledBox(Single x1, Single y1, Single x2, Single y2, Double colour);
    // Outline in colour (else ForeColor), filled with FillColor when FillStyle is 0; an aspect
    // gives an ellipse with vertical radius radius x aspect. Position moves to the centre.
    void Circle(Single x, Single y, Single radius, std::optional<Double> colour = std::nullopt,
        std::optional<Single> aspect = std::nullopt);
    // One point in ForeColor, the pen's width across; position moves there.
    void PSet(Single x, Single y);
    // Text with its top-left at the position, then CurrentX = 0 and CurrentY a line lower.
    void Print(std::string_view text = {});
    Single TextWidth(std::string_view text);
    Single TextHeight(std::string_view text);
    // Outer height in twips, border included.
    Single Height() const;

    // Bracket a whole drawing (they nest; DrawDiagram brackets its own), so that the surface can
    // keep its painting resources open between the operations, and a canvas that still holds a
    // drawing of the same primitives, one that starts with Cls, may leave its pixels as they are:
    // the operations between still run and keep the drawing state.
    void BeginDrawing();
    void EndDrawing();

protected:
    ~Canvas() = default; // a canvas is always one of the canvases joined to their surfaces

private:
    void Log(const CanvasCall& call)
    {
        if (log)
            log->Called(call);
    }
    int PenWidth() const;
    int PixelX(Single x) const;
    int PixelY(Single y) const;
    void Stroke(Single x1, Single y1, Single x2, Single y2, Double colour);

    Surface& surface;
    Integer twipsX;
    Integer twipsY;
    CallLog* log;
};

} // namespace orvanta
