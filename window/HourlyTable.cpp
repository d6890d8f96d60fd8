// SPDX-License-Identifier: GPL-3.0-or-later
// The hourly coordinates table: ten rows of the day's samples, paged by VScroll1.
#include <QLabel>
#include <algorithm>

#include "solar/Solar.h"
#include "texts/SpokenTexts.h"
#include "texts/Texts.h"
#include "window/Form1.h"
#include "window/access/Accessibility.h"
#include "window/controls/PictureBox.h"
#include "window/controls/ScrollBar.h"

namespace orvanta {

void Form1::UpdateTable()
{
    ReadBars({ Reading::Latitude, Reading::Month, Reading::Day });
    DayHours(state);
    SetCaption(*Label8, HeadingText(Caption(*Label1), Caption(*Label4)));
    SetCaption(*Label10, DeclinationText(state));

    const int lastRow = std::min<int>(state.lastSampleIndex, 9);
    for (int i = 0; i <= lastRow; ++i)
        ShowRow(i, i);
    for (int i = lastRow + 1; i <= 9; ++i)
        ShowRow(i, noSample);

    VScroll1->SetEnabled(false);
    if (state.lastSampleIndex <= 9)
        return; // every sample is visible; the bar keeps its range and value
    // Each setting takes effect at once: a lower Max may move the value and show the last rows
    // for a moment, and the value 0 then shows the first ten.
    VScroll1->SetMin(0);
    VScroll1->SetMax(static_cast<Integer>(state.lastSampleIndex - 9));
    VScroll1->SetValue(0);
    VScroll1->SetEnabled(true);
}

void Form1::VScroll1_Change()
{
    const int first = VScroll1->Value();
    for (int i = 0; i <= 9; ++i)
        ShowRow(i, first + i);
}

// The three cells of a table row from one sample; noSample (outside the arrays) empties them.
void Form1::ShowRow(int row, int sample)
{
    SetCaption(*Label11[row], HourCell(state, sample));
    SetCaption(*Label12[row], AzimuthCell(state, sample));
    SetCaption(*Label13[row], AltitudeCell(state, sample));
    Picture6[row]->setAccessibleName(QString::fromStdString(RowName(state, sample)));
    CellsChanged(*Picture5);
}

} // namespace orvanta
