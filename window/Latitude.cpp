// SPDX-License-Identifier: GPL-3.0-or-later
// The latitude bar and the globe beside it.
#include <QGroupBox>
#include <QLabel>

#include "texts/Texts.h"
#include "window/Form1.h"
#include "window/Globe.h"
#include "window/controls/ImageBox.h"
#include "window/controls/PictureBox.h"
#include "window/controls/Placement.h"
#include "window/controls/ScrollBar.h"

namespace orvanta {

// The globe stands above the view-tilt glyph, its centre level with the top of the latitude bar.
GlobePlace Form1::PlaceOfGlobe() const
{
    const TwipsRect image3 = Placement(*Image3);
    return { image3.Left, image3.Width, Placement(*Frame2).Left, Placement(*HScroll1).Top };
}

void Form1::DrawGlobe()
{
    QtCanvas::Session session(Picture3->Canvas());
    orvanta::DrawGlobe(state, Picture3->Canvas(), PlaceOfGlobe());
}

void Form1::ShowLatitude(Single latitude)
{
    SetCaption(*Label1, LatitudeText(state, latitude));
    Line1->Move(GlobeParallel(state, latitude));
}

// A new latitude moves the globe's line and redraws the diagram, then fits the hour bar to the
// day's daylight without a second redraw: the flag makes the first Change of those settings only
// record the hour.
void Form1::HScroll1_Change()
{
    ReadBars({ Reading::Latitude });
    ShowLatitude(state.latitude);
    UpdateDiagram();
    state.suppressUpdate = 1;
    FitShadowHours();
    UpdateTable();
}

} // namespace orvanta
