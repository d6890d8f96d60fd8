// SPDX-License-Identifier: GPL-3.0-or-later
#include "diagram/canvas/RecordingCanvas.h"

namespace orvanta {

std::vector<CanvasOp> RecordingCanvas::Only(CanvasOp::Kind kind) const
{
    // The operations are copied, so the result stays usable while more are recorded.
    std::vector<CanvasOp> found;
    for (const CanvasOp& op : ops)
        if (op.kind == kind)
            found.push_back(op);
    return found;
}

// Appends an operation with the current drawing state, ForeColor standing in until a caller sets a
// given colour. The reference holds only until the next Record, since ops may reallocate.
CanvasOp& RecordingCanvas::Record(CanvasOp::Kind kind)
{
    CanvasOp& op = ops.emplace_back();
    op.kind = kind;
    op.colour = ForeColor;
    op.drawStyle = DrawStyle;
    op.drawWidth = DrawWidth;
    op.fillStyle = FillStyle;
    op.fillColor = FillColor;
    op.fontSize = FontSize;
    return op;
}

void RecordingCanvas::Cls()
{
    // Recorded before the position is reset; the operation itself carries no coordinates.
    Record(CanvasOp::Kind::Cls);
    CurrentX = 0;
    CurrentY = 0;
}

// The line forms and boxes: from (x1, y1) to (x2, y2), which becomes the position.
CanvasOp& RecordingCanvas::Segment(
    CanvasOp::Kind kind, Single x1, Single y1, Single x2, Single y2, std::optional<Double> colour)
{
    CanvasOp& op = Record(kind);
    op.x1 = x1, op.y1 = y1, op.x2 = x2, op.y2 = y2;
    // colourGiven tells an explicit colour from the default even when it equals ForeColor.
    if (colour) {
        op.colour = *colour;
        op.colourGiven = true;
    }
    CurrentX = x2;
    CurrentY = y2;
    return op;
}

void RecordingCanvas::Line(Single x1, Single y1, Single x2, Single y2)
{
    Segment(CanvasOp::Kind::Line, x1, y1, x2, y2, std::nullopt);
}

void RecordingCanvas::Line(Single x1, Single y1, Single x2, Single y2, Double colour)
{
    Segment(CanvasOp::Kind::Line, x1, y1, x2, y2, colour);
}

void RecordingCanvas::LineTo(Single x2, Single y2, Double colour)
{
    // The current position is passed by value, so the start is logged as it was before Segment
    // moves it to the end point.
    Segment(CanvasOp::Kind::LineTo, CurrentX, CurrentY, x2, y2, colour);
}

void RecordingCanvas::Box(Single x1, Single y1, Single x2, Single y2, Double colour)
{
    Segment(CanvasOp::Kind::Box, x1, y1, x2, y2, colour);
}

void RecordingCanvas::FilledBox(Single x1, Single y1, Single x2, Single y2, Double colour)
{
    Segment(CanvasOp::Kind::FilledBox, x1, y1, x2, y2, colour);
}

void RecordingCanvas::Circle(
    Single x, Single y, Single radius, std::optional<Double> colour, std::optional<Single> aspect)
{
    CanvasOp& op = Record(CanvasOp::Kind::Circle);
    op.x1 = x, op.y1 = y;
    op.radius = radius;
    // Stored as passed: a missing aspect stays empty instead of becoming 1.
    op.aspect = aspect;
    if (colour) {
        op.colour = *colour;
        op.colourGiven = true;
    }
    // The centre becomes the position, from which a following LineTo would start.
    CurrentX = x;
    CurrentY = y;
}

void RecordingCanvas::PSet(Single x, Single y)
{
    CanvasOp& op = Record(CanvasOp::Kind::PSet);
    op.x1 = x, op.y1 = y;
    CurrentX = x;
    CurrentY = y;
}

void RecordingCanvas::Print(std::string_view text)
{
    CanvasOp& op = Record(CanvasOp::Kind::Print);
    // The position is logged before it moves, and the text is copied because the view may not
    // outlive the call.
    op.x1 = CurrentX, op.y1 = CurrentY;
    op.text = std::string(text);
    CurrentX = 0;
    // Even empty text moves down a line: with the default 195-twip line, CurrentY 100 becomes 295.
    CurrentY += TextHeight(text);
}

Single RecordingCanvas::TextWidth(std::string_view text)
{
    // UTF-8 continuation bytes have the top bits 10 and are skipped, so a two-byte letter counts
    // once and is 90 twips wide by default.
    int codePoints = 0;
    for (const char ch : text)
        codePoints += (static_cast<unsigned char>(ch) & 0xc0) != 0x80;
    return codePoints * CharWidth;
}

Single RecordingCanvas::TextHeight(std::string_view) { return LineHeight; }

// The brackets go into the same list as the drawing operations, so their order and nesting can be
// checked.
void RecordingCanvas::BeginDrawing() { Record(CanvasOp::Kind::BeginDrawing); }

void RecordingCanvas::EndDrawing() { Record(CanvasOp::Kind::EndDrawing); }

} // namespace orvanta
