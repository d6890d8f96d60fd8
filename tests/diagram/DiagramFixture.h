// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers to set up a day by hand, beside the start-up State of tests/support/ReadyState.h, and
// the fixture of the tests that read a drawing's operations.

#include <cmath>
#include <gtest/gtest.h>
#include <initializer_list>

#include "diagram/DrawDiagram.h"
#include "solar/Solar.h"
#include "state/Numeric.h"
#include "state/State.h"
#include "tests/support/ReadyState.h"
#include "tests/support/RecordingCanvas.h"

namespace orvanta::test {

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

// The start-up State, drawn on a canvas that records every operation, of the diagram's height.
struct RecordedDrawing : ::testing::Test {
    State s = StartUpState();
    RecordingCanvas c { 5625 };

    void Draw() { DrawDiagram(s, c, startLatitudeText, startDateText); }
};

} // namespace orvanta::test
