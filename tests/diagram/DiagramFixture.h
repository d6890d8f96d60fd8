// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A State record as start-up leaves it (zoom 1 at 15 twips per pixel, 23.45 S, June 22, view
// azimuth 55 and tilt 10 degrees, the year view), and helpers to set up a day by hand.

#include <cmath>
#include <initializer_list>

#include "solar/Solar.h"
#include "state/Numeric.h"
#include "state/State.h"
#include "tests/support/ReadyState.h"

namespace orvanta::test {

inline constexpr const char* startLatitudeText = "Lat: 23.45\u00b0 S";
inline constexpr const char* startDateText = "Jun 22";

// The diagram geometry of each zoom level at 15 twips per pixel.
struct ZoomGeometry {
    Integer zoom, width, height, radius, centreX, centreY;
    Single fontSize;
};
inline constexpr ZoomGeometry zoomGeometry[] = {
    { 1, 7500, 5625, 3150, 3750, 3465, 8 },
    { 2, 9600, 6990, 4035, 4800, 4440, 10 },
    { 3, 11700, 8355, 4920, 5850, 5415, 10 },
    { 4, 13800, 9720, 5790, 6900, 6375, 12 },
    { 5, 15900, 11085, 6675, 7950, 7350, 12 },
};

inline void SetZoom(State& s, int zoom)
{
    const ZoomGeometry& g = zoomGeometry[zoom - 1];
    s.zoom = g.zoom;
    s.diagramWidth = g.width;
    s.diagramHeight = g.height;
    s.domeRadius = g.radius;
    s.domeCentreX = g.centreX;
    s.domeCentreY = g.centreY;
}

inline void SetView(State& s, double azimuthDegrees, double tiltDegrees)
{
    s.viewAzimuth = static_cast<Single>(azimuthDegrees * s.degToRad);
    s.viewTilt = static_cast<Single>(tiltDegrees * s.degToRad);
}

inline State StartUpState()
{
    State s = test::ReadyState();
    s.twipsPerPixelX = 15;
    s.twipsPerPixelY = 15;
    SetZoom(s, 1);
    s.latitude = -23.45f;
    s.month = 6;
    s.day = 22;
    SetView(s, 55, 10);
    s.diagramMode = 12;
    s.shadowOn = 0;
    s.shadowHour = 12;
    DayHours(s);
    return s;
}

// One sample of a hand-made day: solar hour, azimuth and altitude in degrees.
struct Sample {
    Single hour, azimuth, altitude;
};

// Replaces the day's samples (the first is sunrise, the last sunset) and selects the one-day view.
inline void SetSamples(State& s, std::initializer_list<Sample> samples)
{
    int i = 0;
    for (const Sample& sample : samples) {
        s.sampleHour[i] = sample.hour;
        s.sampleAzimuth[i] = sample.azimuth;
        s.sampleAltitude[i] = sample.altitude;
        ++i;
    }
    s.lastSampleIndex = static_cast<Integer>(i - 1);
    s.sunriseHour = s.sampleHour[0];
    s.sunsetHour = s.sampleHour[i - 1];
    s.diagramMode = 1;
}

// The sky point of altitude and azimuth in degrees, worked out from the view angles alone.
struct Expected {
    double x, y;
};
inline Expected SkyPointOf(const State& s, double altitude, double azimuth)
{
    const double north = 90 * s.degToRad - s.viewAzimuth; // screen angle of north
    const double t = north - azimuth * s.degToRad;
    const double h = altitude * s.degToRad;
    const double r = s.domeRadius * std::cos(h);
    const double sinTilt = std::sin(static_cast<double>(s.viewTilt));
    return { s.domeCentreX + r * std::cos(t),
        s.domeCentreY - s.domeRadius * std::sin(h) - r * std::sin(t) * sinTilt };
}

} // namespace orvanta::test
