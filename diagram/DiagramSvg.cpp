// SPDX-License-Identifier: GPL-3.0-or-later
#include "diagram/DiagramSvg.h"

#include "diagram/DrawDiagram.h"
#include "diagram/canvas/SvgCanvas.h"

namespace orvanta {

// DrawDiagram closes its picture bracket before it returns, so Document reads a finished drawing
// from the canvas local to this call.
QByteArray DiagramSvg(
    State s, const CanvasFormat& picture, std::string_view latitudeText, std::string_view dateText)
{
    SvgCanvas svg(picture);
    DrawDiagram(s, svg, latitudeText, dateText);
    return svg.Document();
}

} // namespace orvanta
