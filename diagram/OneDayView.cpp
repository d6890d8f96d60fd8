// SPDX-License-Identifier: GPL-3.0-or-later
// The selected day's path with a caption under the disc.
#include <string>

#include "diagram/DiagramSteps.h"
#include "texts/Texts.h"

namespace orvanta::diagram {

// Draws the day's path, then one caption line centred under the disc. DrawDomeFrame must have run
// first: the path needs its northAngle, and both use its sinTilt.
void DrawOneDayView(Call& k, std::string_view latitudeText, std::string_view dateText)
{
    State& s = k.s;
    Canvas& c = k.c;
    DrawDayPath(k);

    std::string caption = std::string(latitudeText) + "        Day: " + std::string(dateText);
    if (s.shadowOn == 1)
        caption += "        Shadow: " + ShadowTimeText(s.shadowHour) + " h";
    // Radius 3000, sinTilt 0.5, 15 twips per pixel: 1500 + 90 = 1590 twips below the centre.
    c.CurrentY = static_cast<Single>(s.domeCentreY + s.domeRadius * k.sinTilt + 6 * s.twipsPerPixelY);
    c.CurrentX = static_cast<Single>(s.domeCentreX - c.TextWidth(caption) / 2);
    c.Print(caption);
}

} // namespace orvanta::diagram
