// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The diagram as an SVG drawing, for the picture copy.

#include <QByteArray>
#include <string_view>

#include "diagram/canvas/Canvas.h"
#include "state/State.h"

namespace orvanta {

// What DrawDiagram draws from s, written on an SvgCanvas of the given format (the background, twips
// ratios, inner size, outer height and font size of the canvas the window shows). s is a copy,
// since the drawing writes working fields and the year view runs DayHours: copying changes nothing.
QByteArray DiagramSvg(
    State s, const CanvasFormat& picture, std::string_view latitudeText, std::string_view dateText);

} // namespace orvanta
