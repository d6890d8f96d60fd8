// SPDX-License-Identifier: GPL-3.0-or-later
// The handlers refresh the diagram as often as they always have, but the picture's pixels are
// painted once for each different picture: the redraws of one cascade that show the same day, hour
// and view paint it once.
#include <QPushButton>
#include <gtest/gtest.h>

#include "window/Form1.h"
#include "window/controls/PictureBox.h"
#include "window/controls/ScrollBar.h"

namespace orvanta {
namespace {

// The picture's canvas tells its changed handler once for each picture it paints; here the handler
// counts them.
class PicturesPainted : public ::testing::Test {
protected:
    Form1 form { Screen { 1024, 768, 96, 96 } };
    int painted = 0;
    void SetUp() override
    {
        form.Picture1->Canvas().SetChangedHandler([this] { ++painted; });
    }
    int Painted() const { return painted; }
};

TEST_F(PicturesPainted, AMonthCascadeOfThreeRedrawsPaintsOnce)
{
    form.HScroll4->SetValue(1);
    form.HScroll5->SetValue(31);
    form.HScroll6->SetValue(15);
    form.refreshes = {};
    const int before = Painted();
    form.HScroll4->SetValue(2); // to Feb 28 at 11 h: the hour, the day and the month handler redraw
    EXPECT_EQ(form.refreshes.diagram, 3);
    EXPECT_EQ(Painted() - before, 1);
}

TEST_F(PicturesPainted, EachDifferentPictureIsPainted)
{
    const int before = Painted();
    form.HScroll4->SetValue(7); // the one-day view of July 22
    EXPECT_EQ(Painted() - before, 1);
    form.HScroll2->SetValue(50); // another view
    EXPECT_EQ(Painted() - before, 2);
    form.Command2->click(); // the year view
    EXPECT_EQ(Painted() - before, 3);
}

TEST_F(PicturesPainted, TheYearButtonOnTheYearViewRedrawsWithoutPainting)
{
    form.refreshes = {};
    const int before = Painted();
    form.state.curveIndex = 5; // as if something had moved it
    form.Command2->click(); // start-up already shows the year view
    EXPECT_EQ(form.refreshes.diagram, 1);
    EXPECT_EQ(Painted(), before);
    EXPECT_EQ(form.state.curveIndex, 28); // the year view's loop ran all the same
    EXPECT_EQ(form.state.month, 6);
    EXPECT_EQ(form.state.day, 22);
}

} // namespace
} // namespace orvanta
