// SPDX-License-Identifier: GPL-3.0-or-later
// The handlers of the latitude, date, hour, view and mode controls, and the nested Change and
// Click events their settings raise: what each shows afterwards and how often the diagram and
// the table are refreshed on the way.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>
#include <vector>

#include "diagram/DrawDiagram.h"
#include "diagram/canvas/QtCanvas.h"
#include "solar/Solar.h"
#include "tests/support/RefreshCount.h"
#include "texts/Texts.h"
#include "window/Form1.h"
#include "window/controls/PictureBox.h"
#include "window/controls/ScrollBar.h"

namespace orvanta {
namespace {

class Cascade : public ::testing::Test {
protected:
    test::RefreshCount refreshes; // from before the window, so that its start-up counts
    Form1 form { Screen { 1024, 768, 96, 96 } };

    // Counts what the next action refreshes.
    void Reset() { refreshes.Reset(); }
    int Diagrams() const { return refreshes.Of(form).diagram; }
    int Tables() const { return refreshes.Of(form).table; }
    std::string Text(const QLabel* label) const { return Caption(*label); }

    void ExpectQuiet() const
    {
        EXPECT_EQ(form.state.suppressUpdate, 0) << "the one-shot flag is 0 between events";
    }
};

TEST_F(Cascade, StartUpShowsTheYearViewFor23SouthOnJune22)
{
    EXPECT_EQ(Diagrams(), 1);
    EXPECT_EQ(Tables(), 1);
    EXPECT_EQ(form.state.diagramMode, 12);
    EXPECT_EQ(form.state.shadowOn, 0);
    EXPECT_EQ(form.state.latitude, -23.45f);
    EXPECT_EQ(form.state.month, 6);
    EXPECT_EQ(form.state.day, 22);
    EXPECT_EQ(Text(form.Label1), "Lat: 23.45\u00B0 S");
    EXPECT_EQ(Text(form.Label4), "Jun 22");
    EXPECT_EQ(Text(form.Label8), "Lat: 23.45\u00B0 S     Jun 22");
    EXPECT_EQ(Text(form.Label10), "Solar declination = 23.45\u00B0");
    EXPECT_EQ(Text(form.Label11[0]), "6.72  ");
    EXPECT_EQ(Text(form.Label11[9]), "15.00  ");
    EXPECT_FALSE(form.HScroll6->Enabled());
    EXPECT_EQ(form.HScroll6->Value(), 12);
    EXPECT_EQ(Text(form.Label6), "");
    EXPECT_TRUE(form.VScroll1->Enabled());
    EXPECT_EQ(form.VScroll1->Min(), 0);
    EXPECT_EQ(form.VScroll1->Max(), 3);
    ExpectQuiet();
}

TEST_F(Cascade, January31ToFebruaryDropsTheDayTo28ThroughTheDayHandler)
{
    form.HScroll4->SetValue(1);
    form.HScroll5->SetValue(31);
    ASSERT_EQ(form.HScroll6->Value(), 11); // the day handler has fitted the hour bar
    Reset();
    form.HScroll4->SetValue(2);
    EXPECT_EQ(form.HScroll5->Max(), 28);
    EXPECT_EQ(form.HScroll5->Value(), 28);
    EXPECT_EQ(form.state.day, 28);
    EXPECT_EQ(Text(form.Label4), "Feb 28");
    EXPECT_EQ(Text(form.Label8), "Lat: 23.45\u00B0 S     Feb 28");
    // the day handler redraws both once, then the month handler both again
    EXPECT_EQ(Diagrams(), 2);
    EXPECT_EQ(Tables(), 2);
    EXPECT_EQ(form.state.diagramMode, 1);
    ExpectQuiet();
}

TEST_F(Cascade, AMonthChangeWithTheHourBarAwayFrom11RedrawsThreeTimes)
{
    form.HScroll4->SetValue(1);
    form.HScroll5->SetValue(31);
    form.HScroll6->SetValue(15);
    Reset();
    form.HScroll4->SetValue(2);
    EXPECT_EQ(form.HScroll6->Value(), 11);
    EXPECT_EQ(Text(form.Label6), "11 h");
    EXPECT_EQ(Diagrams(), 3);
    EXPECT_EQ(Tables(), 3);
    ExpectQuiet();
}

TEST_F(Cascade, March15ToAprilKeepsTheDayAndTheHourBar)
{
    form.HScroll4->SetValue(3);
    form.HScroll5->SetValue(15);
    const Integer hourMin = form.HScroll6->Min(), hourMax = form.HScroll6->Max();
    Reset();
    form.HScroll4->SetValue(4);
    EXPECT_EQ(form.HScroll5->Max(), 30);
    EXPECT_EQ(form.HScroll5->Value(), 15);
    EXPECT_EQ(Text(form.Label4), "Apr 15");
    EXPECT_EQ(form.HScroll6->Min(), hourMin);
    EXPECT_EQ(form.HScroll6->Max(), hourMax);
    EXPECT_EQ(Diagrams(), 1);
    EXPECT_EQ(Tables(), 1);
    ExpectQuiet();
}

TEST_F(Cascade, June5IsWrittenWithOneBlank)
{
    form.HScroll5->SetValue(5);
    EXPECT_EQ(Text(form.Label4), "Jun 5");
    EXPECT_EQ(form.state.diagramMode, 1);
    EXPECT_EQ(Text(form.Label8), "Lat: 23.45\u00B0 S     Jun 5");
}

TEST_F(Cascade, ShadowCheckedAfterStartUpMovesTheHourBarTo11AndRedrawsTwice)
{
    Reset();
    form.Check3->setChecked(true);
    EXPECT_EQ(form.state.shadowOn, 1);
    EXPECT_EQ(form.state.shadowHour, 11);
    EXPECT_EQ(form.HScroll6->Value(), 11);
    EXPECT_TRUE(form.HScroll6->Enabled());
    EXPECT_EQ(Text(form.Label6), "11 h");
    EXPECT_EQ(form.state.diagramMode, 1);
    EXPECT_EQ(Diagrams(), 2); // the hour handler's, then the box's own
    EXPECT_EQ(Tables(), 2);
    ExpectQuiet();
}

TEST_F(Cascade, ShadowUncheckedDisablesTheHourBarAndShowsTheDay)
{
    form.Check3->setChecked(true);
    Reset();
    form.Check3->setChecked(false);
    EXPECT_EQ(form.state.shadowOn, 0);
    EXPECT_FALSE(form.HScroll6->Enabled());
    EXPECT_EQ(Text(form.Label6), "");
    EXPECT_EQ(form.state.diagramMode, 1);
    EXPECT_EQ(Diagrams(), 1);
    EXPECT_EQ(Tables(), 1);
}

TEST_F(Cascade, YearWhileShadowIsOnUnchecksTheBoxAndKeepsTheTable)
{
    form.HScroll5->SetValue(10);
    form.Check3->setChecked(true);
    Reset();
    form.Command2->click();
    EXPECT_FALSE(form.Check3->isChecked());
    EXPECT_EQ(form.state.shadowOn, 0);
    EXPECT_EQ(form.state.diagramMode, 12);
    EXPECT_EQ(Diagrams(), 2); // the box's handler draws the day, then the year view
    EXPECT_EQ(Tables(), 1); // only the box's handler refreshes the table
    EXPECT_EQ(Text(form.Label8), "Lat: 23.45\u00B0 S     Jun 10");
    // the year view puts the selected date back
    EXPECT_EQ(form.state.month, 6);
    EXPECT_EQ(form.state.day, 10);
    EXPECT_EQ(form.state.curveIndex, 28);
}

TEST_F(Cascade, TheViewAnglesRedrawTheYearViewAndLeaveTheTable)
{
    for (ScrollBar* bar : { form.HScroll2, form.HScroll3 }) {
        Reset();
        bar->SetValue(static_cast<Integer>(bar->Value() - 3));
        EXPECT_EQ(form.state.diagramMode, 12) << bar->objectName().toStdString();
        EXPECT_EQ(Diagrams(), 1);
        EXPECT_EQ(Tables(), 0);
    }
    EXPECT_FLOAT_EQ(form.state.viewAzimuth, static_cast<Single>(52 * form.state.degToRad));
    EXPECT_FLOAT_EQ(form.state.viewTilt, static_cast<Single>(7 * form.state.degToRad));
}

TEST_F(Cascade, TheHourBarMovedTo15InShadowMode)
{
    form.Check3->setChecked(true);
    Reset();
    form.HScroll6->SetValue(15);
    EXPECT_EQ(form.state.shadowHour, 15);
    EXPECT_EQ(Text(form.Label6), "15 h");
    EXPECT_EQ(form.state.diagramMode, 1);
    EXPECT_EQ(Diagrams(), 1);
    EXPECT_EQ(Tables(), 1);
}

TEST_F(Cascade, ADayChangeBringsTheHourBackTo11)
{
    form.Check3->setChecked(true);
    form.HScroll6->SetValue(15);
    Reset();
    form.HScroll5->SetValue(10);
    EXPECT_EQ(form.HScroll6->Value(), 11);
    EXPECT_EQ(form.state.shadowHour, 11);
    EXPECT_EQ(Text(form.Label6), "11 h");
    EXPECT_EQ(Diagrams(), 2); // the hour handler's and the day handler's
    EXPECT_EQ(Tables(), 2);
    ExpectQuiet();
}

// The latitude handler redraws once, then fits the hour bar with the flag set: only a second
// Change of the hour bar in the same sequence redraws again.
struct LatitudeCase {
    const char* name;
    Integer hourBefore;
    Integer latitude; // hundredths
    int diagrams, tables;
    const char* hourText;
    Integer modeAfter;
};

class LatitudeCascade : public Cascade, public ::testing::WithParamInterface<LatitudeCase> { };

TEST_P(LatitudeCascade, FitsTheHourBar)
{
    const LatitudeCase& c = GetParam();
    if (c.hourBefore != form.HScroll6->Value()) {
        form.HScroll6->SetValue(c.hourBefore);
        form.Command2->click(); // back to the year view
    }
    Reset();
    form.HScroll1->SetValue(c.latitude);
    EXPECT_EQ(form.HScroll6->Value(), 11);
    EXPECT_EQ(Text(form.Label6), c.hourText);
    EXPECT_EQ(Diagrams(), c.diagrams);
    EXPECT_EQ(Tables(), c.tables);
    EXPECT_EQ(form.state.diagramMode, c.modeAfter);
    ExpectQuiet();
    // The table shows the selected date's coordinates, also after the year view.
    State today = form.state;
    today.month = 6;
    today.day = 22;
    DayHours(today);
    EXPECT_EQ(Text(form.Label12[1]), AzimuthCell(today, 1));
    EXPECT_EQ(Text(form.Label13[1]), AltitudeCell(today, 1));
}

INSTANTIATE_TEST_SUITE_P(HourBar, LatitudeCascade,
    ::testing::Values(
        // At 12, as after start-up: one Change, which only records the hour.
        LatitudeCase { "At12", 12, -2300, 1, 1, "11 h", 12 },
        // At 11: no Change at all; the table's DayHours consumes the flag.
        LatitudeCase { "At11", 11, -2300, 1, 1, "11 h", 12 },
        // At 17 with a new range 11..13: the new Max records 13, the value 11 redraws.
        LatitudeCase { "At17", 17, -6500, 2, 2, "11 h", 1 }),
    [](const auto& test) { return std::string(test.param.name); });

// In shadow mode the diagram shows the hour: the hour that a latitude change records (the one
// Change of the hour bar that the latitude handler's flag keeps from redrawing) is drawn too.
TEST_F(Cascade, ALatitudeChangeInShadowModeDrawsTheHourTheBarShows)
{
    form.Check3->setChecked(true);
    form.HScroll6->SetValue(15);
    Reset();
    form.HScroll1->SetValue(-2300); // 15 stays within the new range 7..17: only the value 11 moves it
    ASSERT_EQ(form.HScroll6->Value(), 11);
    EXPECT_EQ(Text(form.Label6), "11 h");
    EXPECT_EQ(form.state.shadowHour, 11);
    EXPECT_EQ(Diagrams(), 2); // the latitude's redraw, then the recorded hour's
    EXPECT_EQ(Tables(), 1);
    ExpectQuiet();
    // What a fresh drawing of the same State, with the sun and the shadow at 11 h, draws.
    State same = form.state;
    const QtCanvas& shown = form.Picture1->Canvas();
    QtCanvas fresh(shown.BackColor(), shown.TwipsPerPixelX(), shown.TwipsPerPixelY());
    fresh.FontSize = 8; // zoom 1
    fresh.SetSize(
        shown.Width(), shown.Height(), form.Picture1->BorderWidth(), form.Picture1->devicePixelRatioF());
    DrawDiagram(same, fresh, Text(form.Label1), Text(form.Label4));
    EXPECT_TRUE(shown.Image() == fresh.Image()) << "the diagram shows the shadow of another hour";
}

TEST_F(Cascade, TheGlobesLineFollowsTheLatitude)
{
    const struct {
        Integer value;
        const char* text;
        Single x1, x2, y;
    } cases[] = {
        { 2345, "Lat: 23.45\u00B0 N", 1604.73f, 2265.27f, 396.74f },
        { 0, "Lat: 0.00\u00B0", 1575.0f, 2295.0f, 540.0f },
        { 6500, "Lat: 65.00\u00B0 N", 1782.86f, 2087.14f, 213.73f },
        { -6500, "Lat: 65.00\u00B0 S", 1782.86f, 2087.14f, 866.27f },
        { 5, "Lat: 0.05\u00B0 N", 1575.0f, 2295.0f, 539.69f },
        { -2345, "Lat: 23.45\u00B0 S", 1604.73f, 2265.27f, 683.26f },
    };
    for (const auto& c : cases) {
        form.HScroll1->SetValue(c.value);
        EXPECT_EQ(Text(form.Label1), c.text);
        EXPECT_NEAR(form.Line1->X1(), c.x1, 0.01) << c.value;
        EXPECT_NEAR(form.Line1->X2(), c.x2, 0.01) << c.value;
        EXPECT_NEAR(form.Line1->Y1(), c.y, 0.01) << c.value;
        EXPECT_EQ(form.Line1->Y2(), form.Line1->Y1());
    }
}

class TablePaging : public Cascade {
protected:
    std::vector<std::string> HourColumn() const
    {
        std::vector<std::string> column;
        column.reserve(form.Label11.size());
        for (const QLabel* cell : form.Label11)
            column.push_back(Caption(*cell));
        return column;
    }
};

TEST_F(TablePaging, ThirteenSamplesPageInFourSteps)
{
    form.VScroll1->SetValue(3);
    const std::vector<std::string> expected { "9.00  ", "10.00  ", "11.00  ", "12.00  ", "13.00  ", "14.00  ",
        "15.00  ", "16.00  ", "17.00  ", "17.28  " };
    EXPECT_EQ(HourColumn(), expected);
    EXPECT_EQ(Text(form.Label12[9]), AzimuthCell(form.state, 12));
}

TEST_F(TablePaging, FiveSamplesLeaveEmptyRowsAndADisabledBar)
{
    form.HScroll1->SetValue(-6500);
    const auto column = HourColumn();
    EXPECT_EQ(column[0], "10.56  ");
    EXPECT_EQ(column[4], "13.44  ");
    for (int i = 5; i <= 9; ++i) {
        EXPECT_EQ(column[i], "") << i;
        EXPECT_EQ(Text(form.Label12[i]), "") << i;
        EXPECT_EQ(Text(form.Label13[i]), "") << i;
    }
    EXPECT_FALSE(form.VScroll1->Enabled());
    EXPECT_EQ(form.VScroll1->Max(), 3); // kept from the day before
}

// A day always has an odd number of samples, so a Max below 3 comes from 11 samples (40 S in
// June): the bar at 3 drops to the new Max 1, showing samples 1..10 for a moment, and the value
// 0 then shows samples 0..9.
TEST_F(TablePaging, ALowerMaxShowsTheLastRowsBeforeTheFirst)
{
    form.VScroll1->SetValue(3);
    std::vector<std::pair<Integer, std::string>> seen;
    const QObject watching; // ends the connection before seen goes
    QObject::connect(form.VScroll1, &ScrollBar::Change, &watching,
        [&seen, this] { // clazy:exclude=lambda-in-connect as watching, made after seen, goes first
            seen.emplace_back(form.VScroll1->Value(), Caption(*form.Label11[0]));
        });
    form.HScroll1->SetValue(-4000);
    ASSERT_EQ(form.state.lastSampleIndex, 10);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], std::make_pair(Integer { 1 }, HourCell(form.state, 1)));
    EXPECT_EQ(seen[1], std::make_pair(Integer { 0 }, HourCell(form.state, 0)));
    EXPECT_EQ(form.VScroll1->Max(), 1);
    EXPECT_EQ(HourColumn()[9], HourCell(form.state, 9));
    EXPECT_TRUE(form.VScroll1->Enabled());
}

} // namespace
} // namespace orvanta
