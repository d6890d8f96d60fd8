// SPDX-License-Identifier: GPL-3.0-or-later
#include <array>
#include <cmath>

#include "solar/Angles.h"
#include "solar/DayHours.h"

namespace orvanta {

namespace {

    // cos(H + 180) at a sample hour. The whole hours 0..24 recur in every day, so their cosines are
    // computed once, by the very same expression, and looked up: the values are bit for bit those
    // computed afresh, at half the cost of a day.
    double CosTurned(Single hour, double degToRad)
    {
        const auto turnedCos = [degToRad](Single h) {
            const Single hourAngle = (h - 12.0f) * 15.0f;
            const Single turned = hourAngle + 180.0f;
            return std::cos(turned * degToRad);
        };
        static double tableDegToRad = 0;
        static std::array<double, 25> table {};
        const auto whole = static_cast<int>(hour);
        if (whole != hour || whole < 0 || whole > 24)
            return turnedCos(hour);
        if (tableDegToRad != degToRad) {
            for (int h = 0; h <= 24; ++h)
                table[h] = turnedCos(static_cast<Single>(h));
            tableDegToRad = degToRad;
        }
        return table[whole];
    }

} // namespace

void CoordSol(State& s)
{
    const double phi = s.latitude * s.degToRad;
    const double delta = s.declination * s.degToRad;
    const double sinPhi = std::sin(phi), cosPhi = std::cos(phi);
    const double sinDelta = std::sin(delta), cosDelta = std::cos(delta), tanDelta = std::tan(delta);

    // Each step runs over every sample before the next one starts. The samples are independent,
    // so the processor overlaps their trigonometry instead of waiting on one long chain per
    // sample; the arithmetic of each sample is the same as one sample at a time.
    const int last = s.lastSampleIndex; // the bound is read once
    std::array<Single, 25> hourAngle {}; // degrees
    std::array<double, 25> cosTurned {}; // cos(H + 180) = -cos(H)
    std::array<Single, 25> sinAltitude {}, cosAzimuth {};

    // 1-3. The hour angle in degrees, kept in single precision as the sample hours are: each step
    // rounds to float, and so does the turn by 180 degrees before it becomes radians.
    for (int k = 0; k <= last; ++k) {
        hourAngle[k] = (s.sampleHour[k] - 12.0f) * 15.0f;
        cosTurned[k] = CosTurned(s.sampleHour[k], s.degToRad);
    }

    // 4-6. Altitude from its sine; ArcSen clamps the sine in place.
    for (int k = 0; k <= last; ++k) {
        sinAltitude[k] = static_cast<Single>(sinPhi * sinDelta - cosPhi * cosDelta * cosTurned[k]);
        s.sampleAltitude[k] = static_cast<Single>(ArcSen(s, sinAltitude[k]) / s.degToRad);
    }

    // 7. The cosine of the azimuth, divided by the cosine of the Single altitude just stored.
    for (int k = 0; k <= last; ++k)
        cosAzimuth[k] = static_cast<Single>((cosPhi * tanDelta + sinPhi * cosTurned[k]) * cosDelta
            / std::cos(s.sampleAltitude[k] * s.degToRad));

    // 8-10. The arc cosine gives 0..180 (clamped, so a noon cosine a hair below -1 gives exactly
    // 180); afternoon samples lie west of the meridian. Noon itself (H = 0) keeps its value.
    for (int k = 0; k <= last; ++k) {
        Single azimuth = static_cast<Single>(ArcCos(s, cosAzimuth[k]) / s.degToRad);
        if (hourAngle[k] > 0)
            azimuth = 360.0f - azimuth;
        s.sampleAzimuth[k] = azimuth;
    }

    // The working values are left as the last sample, sunset, gives them.
    s.sampleIndex = static_cast<Integer>(last + 1);
    s.currentHour = s.sampleHour[last];
    s.sinAltitude = sinAltitude[last];
    s.altitude = s.sampleAltitude[last];
    s.cosAzimuth = cosAzimuth[last];
    s.azimuth = s.sampleAzimuth[last];
}

} // namespace orvanta
