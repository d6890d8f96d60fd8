// SPDX-License-Identifier: GPL-3.0-or-later
// The 27 weekly paths from June 22 to December 22, the latitude beside the highest of them and
// the date labels of the solstices and the equinoxes with their sunrise and sunset times.
#include <cmath>
#include <string>

#include "diagram/DiagramSteps.h"
#include "solar/DayHours.h"
#include "state/Numeric.h"
#include "texts/DateLabels.h"
#include "texts/Texts.h"

namespace orvanta::diagram {

namespace {

constexpr Integer firstCurve = 1;
constexpr Integer equinoxCurve = 14;
constexpr Integer lastCurve = 27;

int Sign(double v) { return (v > 0) - (v < 0); }

// The four lines printed under the disc beside a curve's sunrise point.
void DrawLabel(Call& k, const DateLabel& label)
{
    State& s = k.s;
    Canvas& c = k.c;
    const LabelAnchor& anchor = k.anchors[label.curve];
    const double ax = anchor.sunrise.x;
    const double ay = anchor.sunrise.y;
    // A sunrise on the far half of the disc, or too near the right edge, gets no label.
    if (ay < s.domeCentreY || ax > 0.95 * (s.domeCentreX + s.domeRadius))
        return;
    const double tickTop = ay + 4 * s.twipsPerPixelY;
    c.Line(static_cast<Single>(ax), static_cast<Single>(tickTop), static_cast<Single>(ax),
        static_cast<Single>(tickTop + 5 * c.TextWidth("W")));
    c.CurrentY = static_cast<Single>(s.domeCentreY + s.domeRadius * k.sinTilt + 2 * s.twipsPerPixelY);
    const std::string lines[] = { label.firstLine, label.secondLine, TimeText(anchor.sunriseHour),
        label.fixedSunset ? std::string(label.fixedSunset) : TimeText(anchor.sunsetHour) };
    for (const std::string& line : lines) {
        c.CurrentX = static_cast<Single>(ax + 4 * s.twipsPerPixelX);
        c.Print(line);
    }
}

} // namespace

void DrawDateLabels(Call& k)
{
    for (const DateLabel& label : dateLabels)
        DrawLabel(k, label);
}

void DrawYearView(Call& k, std::string_view latitudeText)
{
    State& s = k.s;
    Canvas& c = k.c;
    k.topY = c.Height();
    const Integer selectedMonth = s.month;
    const Integer selectedDay = s.day;

    for (s.curveIndex = firstCurve; s.curveIndex <= lastCurve; ++s.curveIndex) {
        s.day = s.curveDay[s.curveIndex];
        s.month = s.curveMonth[s.curveIndex];
        DayHours(s);
        s.palette[4] = s.palette[2];
        s.palette[5] = s.palette[1];
        if (s.curveIndex == firstCurve || s.curveIndex == equinoxCurve || s.curveIndex == lastCurve) {
            s.palette[4] = Rgb(0, 0, 0);
            s.palette[5] = s.palette[4];
        }
        DrawDayPath(k);
    }

    // Level with the highest path point, at the left or the right end of the disc by the signs.
    c.CurrentY = static_cast<Single>(k.topY);
    c.CurrentX = static_cast<Integer>(s.domeCentreX - s.domeRadius);
    if (Sign(s.latitude) == Sign(s.viewAzimuth))
        c.CurrentX = static_cast<Single>(s.domeCentreX + s.domeRadius - c.TextWidth(latitudeText));
    c.Print(latitudeText);

    DrawDateLabels(k);

    s.month = selectedMonth;
    s.day = selectedDay;
    DayHours(s);
}

} // namespace orvanta::diagram
