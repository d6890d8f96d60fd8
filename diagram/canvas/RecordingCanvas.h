// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A canvas that draws nothing and logs every operation with its twips coordinates, its colour and
// the drawing state it ran with, so that tests can check what a drawing asks for. Text metrics
// are fixed: every character (UTF-8 code point) is CharWidth wide, every line LineHeight high.

#include <string>
#include <vector>

#include "diagram/canvas/Canvas.h"

namespace orvanta {

struct CanvasOp {
    enum class Kind { Cls, Line, LineTo, Box, FilledBox, Circle, PSet, Print, BeginDrawing, EndDrawing };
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

class RecordingCanvas final : public Canvas {
public:
    explicit RecordingCanvas(
        Single outerHeight = 5625, Integer twipsPerPixelX = 15, Integer twipsPerPixelY = 15)
        : CharWidth(6.0f * twipsPerPixelX)
        , LineHeight(13.0f * twipsPerPixelY)
        , outer(outerHeight)
    {
    }

    Single CharWidth; // twips
    Single LineHeight; // twips
    std::vector<CanvasOp> ops;

    // The operations of one kind, in order.
    std::vector<CanvasOp> Only(CanvasOp::Kind kind) const;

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
    Single Height() const override { return outer; }
    void BeginDrawing() override;
    void EndDrawing() override;

private:
    CanvasOp& Record(CanvasOp::Kind kind);
    CanvasOp& Segment(CanvasOp::Kind kind, Single x1, Single y1, Single x2, Single y2, std::optional<Double> colour);
    Single outer;
};

} // namespace orvanta
