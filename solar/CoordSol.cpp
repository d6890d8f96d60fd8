#include <cmath>

#include "solar/Angles.h"
#include "solar/DayHours.h"

namespace orvanta {

void CoordSol(State& s)
{
    const double phi = s.latitude * s.degToRad;
    const double delta = s.declination * s.degToRad;
    const double sinPhi = std::sin(phi), cosPhi = std::cos(phi);
    const double sinDelta = std::sin(delta), cosDelta = std::cos(delta), tanDelta = std::tan(delta);

    const Integer last = s.lastSampleIndex; // the bound is read once
    for (s.sampleIndex = 0; s.sampleIndex <= last; ++s.sampleIndex) {
        // 1-3. The hour angle in degrees, kept in single precision as the sample hours are: each
        // step rounds to float, and so does the turn by 180 degrees before it becomes radians.
        s.currentHour = s.sampleHour[s.sampleIndex];
        const Single hourAngle = (s.currentHour - 12.0f) * 15.0f;
        const Single turned = hourAngle + 180.0f;
        const double cosTurned = std::cos(turned * s.degToRad); // cos(H + 180) = -cos(H)

        // 4-6. Altitude from its sine; ArcSen clamps sinAltitude in place.
        s.sinAltitude = static_cast<Single>(sinPhi * sinDelta - cosPhi * cosDelta * cosTurned);
        s.altitude = static_cast<Single>(ArcSen(s, s.sinAltitude) / s.degToRad);
        s.sampleAltitude[s.sampleIndex] = s.altitude;

        // 7-8. Azimuth from its cosine, taken with the Single altitude just stored; ArcCos clamps
        // cosAzimuth in place, so a noon cosine a hair below -1 gives exactly 180.
        s.cosAzimuth = static_cast<Single>(
            (cosPhi * tanDelta + sinPhi * cosTurned) * cosDelta / std::cos(s.altitude * s.degToRad));
        s.azimuth = static_cast<Single>(ArcCos(s, s.cosAzimuth) / s.degToRad);

        // 9-10. The arc cosine gives 0..180; afternoon samples lie west of the meridian. Noon
        // itself (H = 0) keeps the value as computed.
        if (hourAngle > 0)
            s.azimuth = 360.0f - s.azimuth;
        s.sampleAzimuth[s.sampleIndex] = s.azimuth;
    }
}

} // namespace orvanta
