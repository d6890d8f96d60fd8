// SPDX-License-Identifier: GPL-3.0-or-later
#include "diagram/DiagramSvg.h"

#include "diagram/DrawDiagram.h"
#include "diagram/canvas/SvgCanvas.h"

namespace orvanta {

QByteArray DiagramSvg(
    State s, const QtCanvas& picture, std::string_view latitudeText, std::string_view dateText)
{
    SvgCanvas svg(picture.BackColor(), picture.TwipsPerPixelX(), picture.TwipsPerPixelY(),
        QSize(picture.InnerWidthPixels(), picture.InnerHeightPixels()), picture.Height());
    svg.FontSize = picture.FontSize;
    DrawDiagram(s, svg, latitudeText, dateText);
    return svg.Document();
}

} // namespace orvanta
