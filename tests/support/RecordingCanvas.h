// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A canvas that draws nothing and logs every operation as the program called it, with its twips
// coordinates, its colour and the drawing state it ran with, so that tests can check what a drawing
// asks for. Text metrics are fixed: every character (UTF-8 code point) is CharWidth wide, every
// line LineHeight high.

#include <string>
#include <vector>

#include "diagram/canvas/Canvas.h"

namespace orvanta {

struct CanvasOp {
    using Kind = CanvasCall::Kind;
    Kind kind;
    // Line forms and boxes: (x1, y1) to (x2, y2); LineTo starts at the position it found. Circle,
    // PSet and Print: the point in (x1, y1), which for Print is the text's top-left.
    Single x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Single radius = 0;
    std::optional<Single> aspect;
    Double colour = 0; // the colour drawn with: the one given, else ForeColor
    bool colourGiven = false;
    std::string text;
    // The drawing state when the operation ran.
    Integer drawStyle = 0;
    Integer drawWidth = 1;
    Integer fillStyle = 1;
    Double fillColor = 0;
    Single fontSize = 0;
};

class RecordingCanvas final : private Surface, private CallLog, public Canvas {
public:
    explicit RecordingCanvas(
        Single outerHeight = 5625, Integer twipsPerPixelX = 15, Integer twipsPerPixelY = 15);

    Single CharWidth; // twips
    Single LineHeight; // twips
    std::vector<CanvasOp> ops;

    // The operations of one kind, in order.
    std::vector<CanvasOp> Only(CanvasOp::Kind kind) const;

private:
    void Called(const CanvasCall& call) override;

    // The surface: nothing is drawn, and text has the fixed metrics.
    void Clear() override { }
    void DrawStroke(int, int, int, int, int, Double) override { }
    void DrawFill(const QRect&, Double) override { }
    void DrawFrame(const QRect&, int, Double) override { }
    void DrawEllipse(int, int, raster::HalfAxes, int, Double, std::optional<Double>) override { }
    void DrawText(int, int, std::string_view, Single, Double) override { }
    Single TextAdvance(std::string_view text, Single fontSize) override;
    Single LineSpacing(Single) override { return LineHeight; }
    Single OuterHeight() const override { return outer; }

    Single outer;
};

} // namespace orvanta
