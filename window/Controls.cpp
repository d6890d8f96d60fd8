// The refresh of the diagram and the controls that choose the date, the hour, the view and the mode.
#include <QCheckBox>
#include <QLabel>

#include "diagram/DrawDiagram.h"
#include "solar/Solar.h"
#include "window/Form1.h"
#include "window/PictureBox.h"
#include "window/ScrollBar.h"

namespace orvanta {

void Form1::UpdateDiagram()
{
    state.latitude = static_cast<Single>(HScroll1->Value() / 100.0);
    state.viewAzimuth = static_cast<Single>(HScroll2->Value() * state.degToRad);
    state.viewTilt = static_cast<Single>(HScroll3->Value() * state.degToRad);
    state.month = HScroll4->Value();
    state.day = HScroll5->Value();
    state.shadowHour = HScroll6->Value();
    DayHours(state);
    DrawDiagram(state, Picture1->Canvas(), Caption(*Label1), Caption(*Label4));
    ++refreshes.diagram;
}

void Form1::HScroll2_Change() { }

void Form1::HScroll3_Change() { }

void Form1::HScroll4_Change() { }

void Form1::HScroll5_Change() { }

void Form1::HScroll6_Change() { }

void Form1::Check3_Click() { }

void Form1::Command2_Click() { }

} // namespace orvanta
