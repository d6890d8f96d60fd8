// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A canvas that paints nothing and records what a drawing hands its surface: each primitive as the
// canvas operations give it (diagram/canvas/Surface.h), with the drawing state it came with, so
// that tests can check what a drawing draws. It counts one twip to the model pixel, so that every
// position comes as the whole twip that holds it; a drawing's geometry comes from its State, never
// from the canvas. Text metrics are fixed, as at the twips per pixel given: every character (UTF-8
// code point) is CharWidth wide, every line LineHeight high.

#include <optional>
#include <string>
#include <vector>

#include "diagram/canvas/Canvas.h"

namespace orvanta {

struct Recorded {
    enum class Kind { Open, Close, Clear, Stroke, Fill, Frame, Ellipse, Text };
    Kind kind;
    // Whole twips: a stroke from (x1, y1) to (x2, y2); a fill's or a frame's box from its top-left
    // (x1, y1) to its bottom-right (x2, y2), both included; an ellipse's centre and a text's
    // top-left (x1, y1).
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double a = 0, b = 0; // an ellipse's half-axes in twips
    int width = 0; // the pen's pixels: a stroke's, a frame's and an ellipse's
    Double colour = 0; // what a stroke, a fill, a frame, an ellipse's outline or a text is drawn in
    std::optional<Double> fill; // an ellipse's inside
    std::string text;
    Single fontSize = 0; // a text's
    // The canvas as the primitive came: the position its operation found (a text is written
    // there), and the drawing state.
    Single atX = 0, atY = 0;
    Integer drawStyle = 0;
    Integer drawWidth = 1;
    Integer fillStyle = 1;
    Double fillColor = 0;
};

class RecordingCanvas final : private Surface, public Canvas {
public:
    explicit RecordingCanvas(
        Single outerHeight = 5625, Integer twipsPerPixelX = 15, Integer twipsPerPixelY = 15);

    Single CharWidth; // twips
    Single LineHeight; // twips
    std::vector<Recorded> primitives;

    // The primitives of one kind, in order.
    std::vector<Recorded> Only(Recorded::Kind kind) const;

private:
    // The surface: each primitive recorded, nothing drawn, and text of the fixed metrics.
    void Open() override;
    void Close() override;
    void Clear() override;
    void DrawStroke(int x1, int y1, int x2, int y2, int width, Double colour) override;
    void DrawFill(const QRect& pixels, Double colour) override;
    void DrawFrame(const QRect& bounds, int width, Double colour) override;
    void DrawEllipse(int cx, int cy, raster::HalfAxes axes, int width, Double outline,
        std::optional<Double> fill) override;
    void DrawText(int x, int top, std::string_view text, Single fontSize, Double colour) override;
    Single TextAdvance(std::string_view text, Single fontSize) override;
    Single LineSpacing(Single) override { return LineHeight; }
    Single OuterHeight() const override { return outer; }

    Recorded& Record(Recorded::Kind kind); // with the canvas as it stands
    Single outer;
};

} // namespace orvanta
