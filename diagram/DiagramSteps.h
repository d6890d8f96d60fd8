// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The private steps of DrawDiagram and the working values they share for one call.

#include <array>
#include <string>

#include "diagram/canvas/Canvas.h"
#include "state/DiagramReport.h"
#include "state/State.h"

namespace orvanta::diagram {

struct Point {
    double x;
    double y;
};

// Where a year curve rises, for its date label.
struct LabelAnchor {
    Point sunrise { 0, 0 };
    Single sunriseHour = 0;
    Single sunsetHour = 0;
};

// The working values of one DrawDiagram call; they die with the call.
struct Call {
    State& s;
    Canvas& c;

    // The dome frame.
    double sinTilt = 0;
    double southAngle = 0; // screen angles, radians counter-clockwise from +x
    double northAngle = 0;
    double westAngle = 0;
    double eastAngle = 0;
    Integer letterGap = 0; // twips
    Integer stickHeight = 0; // whole twips
    Integer stickTop = 0;
    Integer stickHalfWidth = 0;

    // The paths.
    Integer markRadius = 0; // twips
    double topY = 0; // year view: the highest point of the paths so far
    std::array<LabelAnchor, 28> anchors {}; // by curve index; 1, 14 and 27 are used

    // Shadow mode: the sample at shadowHour, found afresh by every path.
    bool sunFound = false;
    Point sun { 0, 0 }; // sunX, sunY
    Integer shadowSample = 0;
    double shadowLength = 0;
    bool shadowCut = false; // longer than the radius, so drawn only to the rim
};

// What the call drew of the labelled dates and the shadow.
DiagramReport Report(const Call& k);

// The height of the shadow stick in whole twips: a fifth of the dome's radius, snapped to whole
// vertical pixels. The shadow is drawn no longer than the radius.
Integer StickHeight(const State& s);

// The two projections: a point of the horizon plane at screen angle t and distance d, and a point
// of the sky at altitude h and azimuth a (radians).
Point HorizonPoint(const Call& k, double t, double d);
Point SkyPoint(const Call& k, double h, double a);

// Sample i of the day as a sky point; its screen angle goes into the State's angle.
Point PlaceSample(Call& k, int i);

void DrawDomeFrame(Call& k);
void DrawNorthLetter(Call& k);
void DrawShadowStick(Call& k);
void DrawStickBar(Call& k); // the stick as DrawShadowStick measured it
void DrawDayPath(Call& k);
void DrawSunAndShadow(Call& k);
void DrawOneDayView(Call& k, std::string_view latitudeText, std::string_view dateText);
void DrawYearView(Call& k, std::string_view latitudeText);
// The labels of curves 27, 1 and 14 below the disc, from the anchors their paths recorded.
void DrawDateLabels(Call& k);

} // namespace orvanta::diagram
