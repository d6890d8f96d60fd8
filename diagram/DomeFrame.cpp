// SPDX-License-Identifier: GPL-3.0-or-later
// The horizon disc seen obliquely, its two diameters, the letter N and the shadow stick.
#include <cmath>

#include "diagram/DiagramSteps.h"
#include "state/Numeric.h"

namespace orvanta::diagram {

Point HorizonPoint(const Call& k, double t, double d)
{
    return { k.s.domeCentreX + d * std::cos(t), k.s.domeCentreY - d * std::sin(t) * k.sinTilt };
}

// Heights are drawn upright at full scale: the zenith is always domeRadius above the centre.
Point SkyPoint(const Call& k, double h, double a)
{
    const double t = k.northAngle - a;
    const double r = k.s.domeRadius * std::cos(h);
    return { k.s.domeCentreX + r * std::cos(t),
        k.s.domeCentreY - k.s.domeRadius * std::sin(h) - r * std::sin(t) * k.sinTilt };
}

Point PlaceSample(Call& k, int i)
{
    const double h = k.s.sampleAltitude[i] * k.s.degToRad;
    const double a = k.s.sampleAzimuth[i] * k.s.degToRad;
    k.s.angle = k.northAngle - a;
    return SkyPoint(k, h, a);
}

void DrawDomeFrame(Call& k)
{
    State& s = k.s;
    Canvas& c = k.c;
    c.Cls();
    k.sinTilt = std::sin(static_cast<double>(s.viewTilt));
    c.DrawStyle = 6;
    c.FillStyle = 0;
    c.FillColor = s.palette[2];
    c.Circle(s.domeCentreX, s.domeCentreY, s.domeRadius, std::nullopt, static_cast<Single>(k.sinTilt));
    c.DrawStyle = 0;
    c.FillStyle = 1;

    k.southAngle = 270 * s.degToRad - s.viewAzimuth;
    k.northAngle = k.southAngle - 180 * s.degToRad;
    const Point south = HorizonPoint(k, k.southAngle, s.domeRadius);
    const Point north = HorizonPoint(k, k.northAngle, s.domeRadius);
    c.Line(static_cast<Single>(south.x), static_cast<Single>(south.y), static_cast<Single>(north.x),
        static_cast<Single>(north.y), s.palette[3]);
    DrawNorthLetter(k);

    k.westAngle = k.southAngle - 90 * s.degToRad;
    k.eastAngle = k.westAngle - 180 * s.degToRad;
    const Point east = HorizonPoint(k, k.eastAngle, s.domeRadius);
    const Point west = HorizonPoint(k, k.westAngle, s.domeRadius);
    c.Line(static_cast<Single>(east.x), static_cast<Single>(east.y), static_cast<Single>(west.x),
        static_cast<Single>(west.y), s.palette[3]);

    if (s.viewTilt == 0) // the disc has no height: a black line stands for the horizon
        c.Line(static_cast<Integer>(s.domeCentreX - s.domeRadius), s.domeCentreY,
            static_cast<Integer>(s.domeCentreX + s.domeRadius), s.domeCentreY);
    if (s.shadowOn == 1)
        DrawShadowStick(k);
}

// "N" beyond the north rim, pushed farther out where the squashed disc brings it near the rim.
void DrawNorthLetter(Call& k)
{
    State& s = k.s;
    Canvas& c = k.c;
    const double a = k.northAngle;
    k.letterGap = static_cast<Integer>((s.zoom + 11) * s.twipsPerPixelX);
    const Point p = HorizonPoint(k, a, s.domeRadius);
    const Point q = HorizonPoint(k, a, s.domeRadius + k.letterGap);
    const double d = std::sqrt((q.x - p.x) * (q.x - p.x) + (q.y - p.y) * (q.y - p.y));
    const double sa = std::sqrt(std::sin(a) * std::sin(a));
    const double l = s.domeRadius + k.letterGap + k.letterGap * (sa + 1 - d / k.letterGap);
    const Point centre = HorizonPoint(k, a, l);
    c.CurrentY = static_cast<Single>(centre.y - c.TextHeight("N") / 2);
    c.CurrentX = static_cast<Single>(centre.x - c.TextWidth("N") / 2);
    c.Print("N");
}

// A white bar five pixels wide with a near-black border, from the centre straight up.
void DrawShadowStick(Call& k)
{
    State& s = k.s;
    k.stickHeight = StickHeight(s);
    k.stickTop = static_cast<Integer>(s.domeCentreY - k.stickHeight);
    k.stickHalfWidth = static_cast<Integer>(2 * s.twipsPerPixelX);
    DrawStickBar(k);
}

Integer StickHeight(const State& s)
{
    const Integer n = ToInteger(s.domeRadius / 5.0 / s.twipsPerPixelY);
    return static_cast<Integer>(s.twipsPerPixelY * n);
}

void DrawStickBar(Call& k)
{
    const State& s = k.s;
    const auto left = static_cast<Integer>(s.domeCentreX - k.stickHalfWidth);
    const auto right = static_cast<Integer>(s.domeCentreX + k.stickHalfWidth);
    k.c.FilledBox(left, s.domeCentreY, right, k.stickTop, Rgb(255, 255, 255));
    k.c.Box(left, s.domeCentreY, right, k.stickTop, Rgb(20, 0, 0));
}

} // namespace orvanta::diagram
