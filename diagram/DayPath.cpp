// SPDX-License-Identifier: GPL-3.0-or-later
// One day's path with its hour marks, and in shadow mode the sun and the stick's shadow.
#include <cmath>

#include "diagram/DiagramSteps.h"
#include "state/Numeric.h"

namespace orvanta::diagram {

namespace {

bool IsLabelledCurve(Integer curveIndex) { return curveIndex == 1 || curveIndex == 14 || curveIndex == 27; }

} // namespace

// From sunset back to sunrise through every whole hour, then a yellow disc on each whole hour;
// the last sample never gets one, sunrise only when it falls on a whole hour.
void DrawDayPath(Call& k)
{
    State& s = k.s;
    Canvas& c = k.c;
    k.sunFound = false;

    s.sampleIndex = s.lastSampleIndex;
    Point p = PlaceSample(k, s.sampleIndex);
    c.PSet(static_cast<Single>(p.x), static_cast<Single>(p.y));
    s.penColour = s.palette[5];
    for (s.sampleIndex = static_cast<Integer>(s.lastSampleIndex - 1); s.sampleIndex >= 1; --s.sampleIndex) {
        s.currentHour = s.sampleHour[s.sampleIndex];
        p = PlaceSample(k, s.sampleIndex);
        c.LineTo(static_cast<Single>(p.x), static_cast<Single>(p.y), s.penColour);
        if (p.y < k.topY)
            k.topY = p.y;
    }
    s.sampleIndex = 0;
    k.markRadius = static_cast<Integer>(2 * s.twipsPerPixelX);
    const Point sunrise = PlaceSample(k, 0);
    c.LineTo(static_cast<Single>(sunrise.x), static_cast<Single>(sunrise.y), s.penColour);
    if (IsLabelledCurve(s.curveIndex))
        k.anchors[s.curveIndex] = { sunrise, s.sunriseHour, s.sunsetHour };

    s.penColour = s.palette[4];
    c.DrawStyle = 6;
    c.FillStyle = 0;
    c.FillColor = Rgb(255, 255, 0);
    s.currentHour = s.sampleHour[0];
    if (s.currentHour == HourFloor(s.currentHour))
        c.Circle(static_cast<Single>(sunrise.x), static_cast<Single>(sunrise.y), k.markRadius, s.penColour);
    for (s.sampleIndex = 1; s.sampleIndex <= s.lastSampleIndex - 1; ++s.sampleIndex) {
        s.currentHour = s.sampleHour[s.sampleIndex];
        p = PlaceSample(k, s.sampleIndex);
        c.Circle(static_cast<Single>(p.x), static_cast<Single>(p.y), k.markRadius, s.penColour);
        if (s.currentHour == static_cast<Single>(s.shadowHour)) {
            k.shadowSample = s.sampleIndex;
            k.sun = p;
            k.sunFound = true;
        }
    }
    c.DrawStyle = 0;
    c.FillStyle = 1;

    if (s.shadowOn == 1)
        DrawSunAndShadow(k);
}

// Twelve rays around the sun at shadowHour, and the shadow on the horizon plane, opposite the
// sun and never beyond the rim. An hour outside the day's samples has no sun to draw: nothing.
void DrawSunAndShadow(Call& k)
{
    if (!k.sunFound)
        return;
    State& s = k.s;
    Canvas& c = k.c;
    const double inner = 4 * s.twipsPerPixelX;
    const double outer = 7 * s.twipsPerPixelX;
    for (s.angle = 0; s.angle <= 2 * s.pi; s.angle += s.pi / 6) {
        const double cosA = std::cos(s.angle);
        const double sinA = std::sin(s.angle);
        c.Line(static_cast<Single>(k.sun.x + inner * cosA), static_cast<Single>(k.sun.y - inner * sinA),
            static_cast<Single>(k.sun.x + outer * cosA), static_cast<Single>(k.sun.y - outer * sinA));
    }

    s.sampleIndex = k.shadowSample;
    const double h = s.sampleAltitude[s.sampleIndex] * s.degToRad;
    const double a = s.sampleAzimuth[s.sampleIndex] * s.degToRad;
    s.angle = k.northAngle - a - s.pi;
    k.shadowLength = k.stickHeight / std::tan(h);
    k.shadowCut = k.shadowLength > s.domeRadius;
    if (k.shadowCut)
        k.shadowLength = s.domeRadius;
    const Point tip = HorizonPoint(k, s.angle, k.shadowLength);
    c.DrawWidth = 3;
    c.Line(s.domeCentreX, s.domeCentreY, static_cast<Single>(tip.x), static_cast<Single>(tip.y),
        Rgb(80, 80, 80));
    c.DrawWidth = 1;
    DrawStickBar(k); // again, over the shadow's base
}

} // namespace orvanta::diagram
