// SPDX-License-Identifier: GPL-3.0-or-later
// A drawing made here reads one input more than the program's drawing does (the globe's centre):
// the diagram, then a point there, as one drawing. A canvas that holds its picture paints again
// when that input changes, and keeps its pixels while it stays. What is kept follows from what is
// drawn, never from a list of the drawing's inputs.
#include <gtest/gtest.h>

#include "diagram/DrawDiagram.h"
#include "diagram/canvas/QtCanvas.h"
#include "tests/support/ReadyState.h"

namespace orvanta {
namespace {

struct DrawnCanvas {
    QtCanvas canvas { Rgb(255, 255, 255), 15, 15 };
    int changes = 0; // the changed handler's runs since the last drawing began
    DrawnCanvas()
    {
        canvas.SetSize(7500, 5625, 2, 1.0);
        canvas.SetChangedHandler([this] { ++changes; });
    }
    QImage Drawn(State s)
    {
        changes = 0;
        canvas.BeginDrawing();
        DrawDiagram(s, canvas, test::startLatitudeText, test::startDateText);
        canvas.PSet(s.globeCentreX, s.globeCentreY);
        canvas.EndDrawing();
        return canvas.Image();
    }
};

TEST(OneMoreInput, TheKeptPictureFollowsAnInputTheDrawingNewlyReads)
{
    State s = test::StartUpState();
    s.globeCentreX = 3000;
    s.globeCentreY = 2000;
    DrawnCanvas c;
    const QImage first = c.Drawn(s);
    EXPECT_EQ(c.changes, 1);
    ASSERT_EQ(first.pixelColor(200, 133), QColor(Qt::black)) << "the new input is drawn";

    EXPECT_TRUE(c.Drawn(s) == first);
    EXPECT_EQ(c.changes, 0) << "the same input: the picture is kept";

    s.globeCentreX = 4500;
    const QImage moved = c.Drawn(s);
    EXPECT_EQ(c.changes, 1) << "the new input changed: the picture is painted again";
    EXPECT_TRUE(moved == DrawnCanvas().Drawn(s)) << "and it is what a fresh canvas draws";
    EXPECT_FALSE(moved == first);
}

} // namespace
} // namespace orvanta
