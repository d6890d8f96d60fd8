// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's state: one record shared by the solar model, the drawing, the window and the export.
// Fields take the program's own types (state/Types.h). Angles are degrees unless a field says
// radians; positions are twips.

#include <array>
#include <cstdint>

#include "state/Types.h"

namespace orvanta {

struct State {
    // Observer and date.
    Single latitude = 0; // degrees, north positive
    Integer month = 0; // 1..12
    Integer day = 0; // 1..daysInMonth(month)
    Integer dayOfYear = 0; // 1..365
    Single declination = 0; // degrees, north positive

    // The day's samples: 0 is sunrise, lastSampleIndex is sunset, whole hours between.
    std::array<Single, 25> sampleHour {}; // solar hours
    std::array<Single, 25> sampleAzimuth {}; // degrees clockwise from north, 0..360
    std::array<Single, 25> sampleAltitude {}; // degrees above the horizon
    Integer lastSampleIndex = 0;
    Integer sampleIndex = 0;
    Integer firstHour = 0;
    Integer lastHour = 0;
    Single sunriseHour = 0;
    Single sunsetHour = 0;
    Single currentHour = 0;
    Single altitude = 0;
    Single azimuth = 0;
    Single sinAltitude = 0;
    Single cosAzimuth = 0;

    // View and modes.
    Single viewAzimuth = 0; // radians
    Single viewTilt = 0; // radians
    Integer zoom = 0; // 1..5
    Integer diagramMode = 0; // 1 the one-day view, 12 the year view
    Integer shadowOn = 0; // 0 or 1
    Integer shadowHour = 0; // whole solar hour
    Integer suppressUpdate = 0; // one-shot flag, 0 between events
    Integer curveIndex = 0; // year-view loop index, 28 after the loop

    // Geometry in twips. The screen size is widened to 32 bits so that screens wider than
    // 2184 pixels fit.
    std::int32_t screenWidth = 0;
    std::int32_t screenHeight = 0;
    Integer twipsPerPixelX = 0;
    Integer twipsPerPixelY = 0;
    Integer diagramWidth = 0;
    Integer diagramHeight = 0;
    Integer domeRadius = 0;
    Integer domeCentreX = 0;
    Integer domeCentreY = 0;
    Single globeRadius = 0;
    Single globeCentreX = 0;
    Single globeCentreY = 0;

    // Constants, set once at start-up.
    Double pi = 0;
    Double degToRad = 0;
    Double radToDeg = 0;
    String degreeSign; // U+00B0 in UTF-8

    // Working values that each user sets before reading.
    Double angle = 0; // radians
    Double penColour = 0; // packed RGB
    std::array<Double, 6> palette {}; // packed RGB, slots 1..5

    // Tables, filled once at start-up; index 0 (and 28..30 of the curve dates) is never read.
    std::array<Integer, 13> daysInMonth {};
    std::array<String, 13> monthName {};
    std::array<Integer, 13> daysBeforeMonth {};
    std::array<Single, 366> dailyDeclination {}; // degrees, day 1 is January 1
    std::array<Integer, 31> curveMonth {}; // the 27 dates of the year view
    std::array<Integer, 31> curveDay {};
};

} // namespace orvanta
