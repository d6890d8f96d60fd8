// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A State record ready for the solar model: its constants and tables, as start-up sets them before
// anything else runs. Tests and benchmarks build every other State from this one.

#include "solar/Solar.h"
#include "state/Numeric.h"

namespace orvanta::test {

inline State ReadyState()
{
    State s;
    SetConstants(s);
    FillTables(s);
    return s;
}

// The State of one day at that latitude, computed as the window computes it: hours and coordinates.
inline State DayOf(Single latitude, Integer month, Integer day)
{
    State s = ReadyState();
    s.latitude = latitude;
    s.month = month;
    s.day = day;
    DayHours(s);
    return s;
}

// A State record as start-up leaves it: zoom 1 at 15 twips per pixel, 23.45 S, June 22, view
// azimuth 55 and tilt 10 degrees, the year view; and the zoom levels' geometry.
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

} // namespace orvanta::test
