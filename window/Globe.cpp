// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/Globe.h"

#include <cmath>

#include "state/Numeric.h"

namespace orvanta {

// Places the globe from the control positions, keeps its centre and radius in the State, and
// paints the disc and its fixed lines. GlobeParallel later works from that stored centre and
// radius, so it gives a usable line only after this has run. The pixel size and pi must already be
// set, as Form_Load does through SetConstants.
void DrawGlobe(State& s, Canvas& canvas, const GlobePlace& place)
{
    // The radius is a whole number of pixels so that the disc is drawn without a ragged rim.
    const double radius = place.image3Width / 2.75;
    // Dividing by the pixel size, taking a whole number and multiplying back snaps the radius: a
    // width of 1000 at 15 twips a pixel gives 363.6, then 24 pixels, then 360 twips.
    s.globeRadius = static_cast<Single>(ToInteger(radius / s.twipsPerPixelX) * s.twipsPerPixelX);
    // The glyph's left is measured inside its frame, so the frame's own left is added.
    s.globeCentreX = place.image3Left + place.frame2Left + place.image3Width / 2;
    s.globeCentreY = place.hScroll1Top;
    const double cx = s.globeCentreX, cy = s.globeCentreY, r = s.globeRadius;

    canvas.DrawStyle = 6;
    canvas.FillStyle = 0;
    canvas.FillColor = Rgb(255, 255, 255);
    canvas.Circle(static_cast<Single>(cx), static_cast<Single>(cy), static_cast<Single>(r));
    canvas.DrawStyle = 0;
    canvas.FillStyle = 1;

    s.penColour = Rgb(192, 192, 192);
    const auto line = [&](double x1, double y1, double x2, double y2) {
        canvas.Line(static_cast<Single>(x1), static_cast<Single>(y1), static_cast<Single>(x2),
            static_cast<Single>(y2), s.penColour);
    };
    line(cx, cy - r, cx, cy + r); // the axis
    line(cx - r, cy, cx + r, cy); // the equator
    s.angle = (s.pi / 180) * 23.45;
    const double sine = r * std::sin(s.angle), cosine = r * std::cos(s.angle);
    // Y grows downwards, so north is the minus side. With r = 600 the line lies 238.8 above the
    // centre and reaches 550.4 to each side.
    line(cx - cosine, cy - sine, cx + cosine, cy - sine); // the tropic of Cancer
    line(cx - cosine, cy + sine, cx + cosine, cy + sine); // the tropic of Capricorn
}

LineShape GlobeParallel(State& s, Single latitude)
{
    s.angle = (s.pi / 180) * latitude;
    // At latitude 30 and radius 600 the chord lies 300 above the centre and reaches 519.6 to each
    // side; a southern latitude makes the sine negative and puts it below.
    const double sine = s.globeRadius * std::sin(s.angle);
    const double cosine = s.globeRadius * std::cos(s.angle);
    LineShape line;
    line.X1 = static_cast<Single>(s.globeCentreX - cosine);
    line.X2 = static_cast<Single>(s.globeCentreX + cosine);
    line.Y1 = static_cast<Single>(s.globeCentreY - sine);
    line.Y2 = line.Y1;
    return line;
}

} // namespace orvanta
