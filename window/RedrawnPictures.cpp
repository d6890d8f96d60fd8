// SPDX-License-Identifier: GPL-3.0-or-later
// The kept pictures at a new device pixel ratio: when the diagram's and the globe's picture boxes
// make their images anew (window/controls/PictureBox.h), each picture is drawn again as it stands.
// Each is drawn from a copy of the State, as the picture copy's drawing is: the drawings write
// working fields there and the year view runs DayHours, and no handler has run.
#include <QLabel>

#include "diagram/DrawDiagram.h"
#include "window/Form1.h"
#include "window/Globe.h"
#include "window/controls/PictureBox.h"

namespace orvanta {

void Form1::RedrawAtNewRatios()
{
    Picture1->RedrawWith([this] {
        State s = state;
        DrawDiagram(s, Picture1->Canvas(), Caption(*Label1), Caption(*Label4));
    });
    Picture3->RedrawWith([this] {
        State s = state;
        QtCanvas::Session session(Picture3->Canvas());
        orvanta::DrawGlobe(s, Picture3->Canvas(), PlaceOfGlobe());
    });
}

} // namespace orvanta
