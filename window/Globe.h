// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The globe indicator beside the latitude bar: a white disc with its axis, equator and tropics,
// drawn once, and the blue line of the observer's parallel, which moves with the latitude.

#include "diagram/canvas/Canvas.h"
#include "state/State.h"
#include "window/controls/LineControl.h"

namespace orvanta {

// Where the controls that place the globe stand, in twips of the control panel.
struct GlobePlace {
    Single image3Left = 0; // the view-tilt glyph, inside the observer frame
    Single image3Width = 0;
    Single frame2Left = 0; // the observer frame
    Single hScroll1Top = 0; // the latitude bar: the globe's centre is level with its top
};

// Sets globeRadius, globeCentreX, globeCentreY, penColour and angle, and draws the globe.
void DrawGlobe(State& s, Canvas& canvas, const GlobePlace& place);

// The chord of the globe along the parallel of the given latitude (degrees, north positive).
// Sets angle.
LineShape GlobeParallel(State& s, Single latitude);

} // namespace orvanta
