// SPDX-License-Identifier: GPL-3.0-or-later
#include <array>
#include <cmath>

#include "solar/Angles.h"
#include "solar/DayHours.h"

namespace orvanta {

namespace {

// cos(H + 180) at a sample hour, the hour angle kept in single precision as the sample hours are.
double TurnedCos(Single hour, double degToRad)
{
    const Single hourAngle = (hour - 12.0f) * 15.0f;
    const Single turned = hourAngle + 180.0f;
    return std::cos(turned * degToRad);
}

// The whole hours 0..24 recur in every day, so their cosines are computed once, by the very same
// expression with the degToRad that SetConstants gives, and looked up: the values are bit for bit
// those computed afresh, at half the cost of a day. They are computed at run time, not by the
// compiler, so that they come from the same cosine as every other hour; a local constant is made
// once, even when several threads reach it first together.
struct WholeHours {
    double degToRad;
    std::array<double, 25> cosTurned;
};

const WholeHours& WholeHourCosines()
{
    static const WholeHours table = [] {
        State constants;
        SetConstants(constants);
        WholeHours t { constants.degToRad, {} };
        for (int h = 0; h <= 24; ++h)
            t.cosTurned[h] = TurnedCos(static_cast<Single>(h), t.degToRad);
        return t;
    }();
    return table;
}

double CosTurned(Single hour, double degToRad, const WholeHours& whole)
{
    // The range first: an hour beyond int's range, or not a number, has no int to convert to.
    if (hour >= 0 && hour <= 24 && degToRad == whole.degToRad) {
        const auto h = static_cast<int>(hour);
        if (h == hour)
            return whole.cosTurned[h];
    }
    return TurnedCos(hour, degToRad);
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
    const WholeHours& whole = WholeHourCosines();

    // 1-3. The hour angle in degrees, kept in single precision as the sample hours are: each step
    // rounds to float, and so does the turn by 180 degrees before it becomes radians.
    for (int k = 0; k <= last; ++k) {
        hourAngle[k] = (s.sampleHour[k] - 12.0f) * 15.0f;
        cosTurned[k] = CosTurned(s.sampleHour[k], s.degToRad, whole);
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
