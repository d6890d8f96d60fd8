// SPDX-License-Identifier: GPL-3.0-or-later
// The refresh of the diagram and the controls that choose the date, the hour, the view and the mode.
#include <QCheckBox>
#include <QLabel>

#include "diagram/DrawDiagram.h"
#include "solar/Solar.h"
#include "state/Numeric.h"
#include "texts/SpokenTexts.h"
#include "texts/Texts.h"
#include "window/Form1.h"
#include "window/controls/PictureBox.h"
#include "window/controls/ScrollBar.h"

namespace orvanta {

void Form1::ReadBars(std::initializer_list<Reading> readings)
{
    for (const Reading reading : readings) {
        switch (reading) {
        case Reading::Latitude:
            state.latitude = static_cast<Single>(HScroll1->Value() / 100.0);
            break;
        case Reading::ViewAzimuth:
            state.viewAzimuth = static_cast<Single>(HScroll2->Value() * state.degToRad);
            break;
        case Reading::ViewTilt:
            state.viewTilt = static_cast<Single>(HScroll3->Value() * state.degToRad);
            break;
        case Reading::Month:
            state.month = HScroll4->Value();
            break;
        case Reading::Day:
            state.day = HScroll5->Value();
            break;
        case Reading::ShadowHour:
            state.shadowHour = HScroll6->Value();
            break;
        }
    }
}

void Form1::UpdateDiagram()
{
    ReadBars({ Reading::Latitude, Reading::ViewAzimuth, Reading::ViewTilt, Reading::Month, Reading::Day,
        Reading::ShadowHour });
    DayHours(state);
    const DiagramReport drawn = DrawDiagram(state, Picture1->Canvas(), Caption(*Label1), Caption(*Label4));
    Picture1->setAccessibleDescription(QString::fromStdString(DiagramDescription(state, drawn)));
}

// The view angles redraw the diagram from the new viewpoint, in whichever view it shows.
void Form1::HScroll2_Change()
{
    ReadBars({ Reading::ViewAzimuth });
    UpdateDiagram();
}

void Form1::HScroll3_Change()
{
    ReadBars({ Reading::ViewTilt });
    UpdateDiagram();
}

// The month: the day bar's range follows the month's length first, so a day beyond it drops to
// the month's last day through the day handler, which sees the new month.
void Form1::HScroll4_Change()
{
    ReadBars({ Reading::Month });
    HScroll5->SetMax(state.daysInMonth[state.month]);
    if (state.day > state.daysInMonth[state.month])
        state.day = state.daysInMonth[state.month];
    HScroll5->SetValue(state.day);
    SetCaption(*Label4, DateText(state));
    state.diagramMode = 1;
    UpdateDiagram();
    UpdateTable();
}

// The day: the hour bar's range becomes the day's whole hours of daylight and its value 11. The
// hours alone are computed first, so the bar is fitted before anything is drawn.
void Form1::HScroll5_Change()
{
    ReadBars({ Reading::Day });
    SetCaption(*Label4, DateText(state));
    state.suppressUpdate = 1;
    DayHours(state);
    FitShadowHours();
    UpdateTable();
    state.diagramMode = 1;
    UpdateDiagram();
}

// The shadow hour. A caller that has just redrawn sets suppressUpdate, so the first Change of its
// settings only records the hour; the flag is one-shot. In shadow mode the diagram shows that hour,
// so a recorded hour is drawn all the same (its DayHours takes the flag: the caller's redraw has
// just computed the day's coordinates).
void Form1::HScroll6_Change()
{
    ReadBars({ Reading::ShadowHour });
    SetCaption(*Label6, ShadowHourText(state.shadowHour));
    if (state.suppressUpdate != 1) {
        state.diagramMode = 1;
        UpdateDiagram();
        UpdateTable();
    } else if (state.shadowOn == 1) {
        UpdateDiagram();
    }
    state.suppressUpdate = 0;
}

// The hour bar's range: the first whole hour after sunrise to the last whole hour before sunset
// of the samples in the State record, then the value 11, which always lies inside it.
void Form1::FitShadowHours()
{
    HScroll6->SetMin(ToInteger(state.sampleHour[1]));
    HScroll6->SetMax(ToInteger(state.sampleHour[state.lastSampleIndex - 1]));
    HScroll6->SetValue(11);
}

void Form1::Check3_Click()
{
    state.shadowOn = Check3->isChecked() ? 1 : 0;
    if (state.shadowOn == 0) {
        HScroll6->SetEnabled(false);
        SetCaption(*Label6, "");
    } else {
        state.shadowHour = 11;
        HScroll6->SetValue(state.shadowHour); // the hour handler runs here if the bar was elsewhere
        HScroll6->SetEnabled(true);
        HScroll6->SetValue(11);
        SetCaption(*Label6, ShadowHourText(state.shadowHour));
    }
    state.diagramMode = 1;
    UpdateDiagram();
    UpdateTable();
}

// The year view. Unchecking a checked Shadow box runs its handler first; the table keeps the
// selected date, so it is not refreshed here.
void Form1::Command2_Click()
{
    state.shadowOn = 0;
    Check3->setChecked(false);
    state.diagramMode = 12;
    UpdateDiagram();
}

} // namespace orvanta
