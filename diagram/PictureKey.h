// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What DrawDiagram's picture is a function of: every State field the drawing reads before it writes
// it (directly, or through DayHours in the year view), the canvas settings it reads before it sets
// them (FontSize, DrawWidth, ForeColor), and the two captions, as bytes. Two calls
// with equal keys on the same canvas, its size, ratio, font and drawing settings unchanged, draw the
// same pixels and leave the same values in the State record: a canvas that still shows the picture
// of a key may keep its pixels (QtCanvas does) while the drawing runs for its effects.
//
// Not in the key, because the drawing writes them before reading them or never reads them: the
// working values (sampleIndex, currentHour, angle, penColour, palette, altitude, azimuth,
// sinAltitude, cosAzimuth, curveIndex, which a one-day path reads only for the year view's labels), the day's
// derived values that the year view computes afresh (dayOfYear, firstHour, lastHour), the layout of the
// window (screen and diagram sizes, the globe), and the texts (month names, the degree sign); on the canvas,
// the position and the fill settings, which the drawing sets (Cls comes first) before it uses them.

#include <string>
#include <string_view>

#include "diagram/canvas/Canvas.h"
#include "state/State.h"

namespace orvanta {

std::string PictureKey(
    const State& s, const Canvas& c, std::string_view latitudeText, std::string_view dateText);

} // namespace orvanta
