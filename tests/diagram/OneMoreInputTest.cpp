// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing built to read one input more than the program's drawing does (the globe's centre),
// with nothing else changed anywhere: a canvas that holds the picture paints again when that input
// changes, and keeps its pixels while it stays. What is kept follows from what is drawn, never
// from a list of the drawing's inputs.
#include <gtest/gtest.h>

#include "diagram/DrawDiagram.h"
#include "diagram/canvas/QtCanvas.h"
#include "tests/support/ReadyState.h"

namespace orvanta {
namespace {

QImage Drawn(QtCanvas& canvas, State s)
{
    DrawDiagram(s, canvas, test::startLatitudeText, test::startDateText);
    return canvas.Image();
}

TEST(OneMoreInput, TheKeptPictureFollowsAnInputTheDrawingNewlyReads)
{
    State s = test::StartUpState();
    s.globeCentreX = 3000;
    s.globeCentreY = 2000;
    QtCanvas canvas(Rgb(255, 255, 255), 15, 15);
    canvas.SetSize(7500, 5625, 2, 1.0);
    const QImage first = Drawn(canvas, s);
    ASSERT_EQ(first.pixelColor(200, 133), QColor(Qt::black)) << "the new input is drawn";

    EXPECT_TRUE(Drawn(canvas, s) == first);
    EXPECT_EQ(canvas.PicturesPainted(), 1) << "the same input: the picture is kept";

    s.globeCentreX = 4500;
    const QImage moved = Drawn(canvas, s);
    EXPECT_EQ(canvas.PicturesPainted(), 2) << "the new input changed: the picture is painted again";
    QtCanvas fresh(Rgb(255, 255, 255), 15, 15);
    fresh.SetSize(7500, 5625, 2, 1.0);
    EXPECT_TRUE(moved == Drawn(fresh, s)) << "and it is what a fresh canvas draws";
    EXPECT_FALSE(moved == first);
}

} // namespace
} // namespace orvanta
