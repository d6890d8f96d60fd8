// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/RecordingCanvas.h"

namespace orvanta {

// Surface and CallLog come before Canvas among the bases, so both are already constructed when
// Canvas receives this object in each role.
RecordingCanvas::RecordingCanvas(Single outerHeight, Integer twipsPerPixelX, Integer twipsPerPixelY)
    : Canvas(*this, twipsPerPixelX, twipsPerPixelY, this)
    , CharWidth(6.0f * twipsPerPixelX)
    , LineHeight(13.0f * twipsPerPixelY)
    , outer(outerHeight)
{
}

std::vector<CanvasOp> RecordingCanvas::Only(CanvasOp::Kind kind) const
{
    std::vector<CanvasOp> found;
    for (const CanvasOp& op : ops)
        if (op.kind == kind)
            found.push_back(op);
    return found;
}

void RecordingCanvas::Called(const CanvasCall& call)
{
    CanvasOp& op = ops.emplace_back();
    op.kind = call.kind;
    op.x1 = call.x1, op.y1 = call.y1, op.x2 = call.x2, op.y2 = call.y2;
    op.radius = call.radius;
    op.aspect = call.aspect;
    op.colour = call.colour.value_or(ForeColor);
    // Tells a given colour that equals ForeColor from an omitted one.
    op.colourGiven = call.colour.has_value();
    op.text = std::string(call.text);
    // Copied at the call, so that later state changes leave logged operations as they ran.
    op.drawStyle = DrawStyle;
    op.drawWidth = DrawWidth;
    op.fillStyle = FillStyle;
    op.fillColor = FillColor;
    op.fontSize = FontSize;
}

Single RecordingCanvas::TextAdvance(std::string_view text, Single)
{
    int codePoints = 0;
    // Skips UTF-8 continuation bytes (10xxxxxx): "5°" is three bytes but two code points, 180
    // twips at the default 90 each.
    for (const char ch : text)
        codePoints += (static_cast<unsigned char>(ch) & 0xc0) != 0x80;
    return codePoints * CharWidth;
}

} // namespace orvanta
