// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader hears of Form1: the names of its panels and bars, the words each bar speaks
// for its value, the picture, the table and its rows. The row names and the picture's description
// follow the table and the diagram (ShowRow, UpdateDiagram).
#include <QLabel>
#include <QString>

#include "texts/SpokenTexts.h"
#include "texts/Texts.h"
#include "window/Form1.h"
#include "window/access/Accessibility.h"
#include "window/controls/PictureBox.h"
#include "window/controls/ScrollBar.h"

namespace orvanta {

void Form1::DescribeControls()
{
    // The bars' names are also their tooltips.
    const std::pair<ScrollBar*, const char*> bars[] = { { HScroll1, "Latitude" },
        { HScroll2, "View azimuth" }, { HScroll3, "View tilt" }, { HScroll4, "Month" }, { HScroll5, "Day" },
        { HScroll6, "Shadow hour" }, { HScroll7, "Zoom" }, { VScroll1, "Table rows" } };
    for (const auto& [bar, name] : bars) {
        bar->setAccessibleName(QString::fromUtf8(name));
        bar->setToolTip(QString::fromUtf8(name));
    }
    SpeakValue(*HScroll1, 100,
        [this](Integer v) { return LatitudeValueText(state, static_cast<Single>(v / 100.0)); });
    const auto degrees = [this](Integer v) { return DegreesText(state, v); };
    SpeakValue(*HScroll2, 1, degrees);
    SpeakValue(*HScroll3, 1, degrees);
    SpeakValue(*HScroll4, 1, [this](Integer v) { return MonthValueText(state, v); });
    SpeakValue(*HScroll5, 1, nullptr);
    SpeakValue(*HScroll6, 1, ShadowHourText);
    SpeakValue(*HScroll7, 1, nullptr);
    SpeakValue(*VScroll1, 1, [this](Integer v) { return FirstRowText(state, v); });

    Picture1->setAccessibleName("Sun path diagram");
    ShowAsPicture(*Picture1);
    Picture3->setAccessibleName("Controls");
    Picture5->setAccessibleName("Sun coordinates");

    TableLabels table {};
    QString headings;
    for (int c = 0; c < 3; ++c) {
        table.headings[c] = Label9[c];
        headings += (c ? ", " : "") + Label9[c]->text();
    }
    for (int r = 0; r < 10; ++r) {
        table.cells[r] = { Label11[r], Label12[r], Label13[r] };
        ShowAsRow(*Picture6[r]);
    }
    ShowAsTable(*Picture5, table);
    Picture6[13]->setAccessibleName(headings);
    ShowAsRow(*Picture6[13]);
}

} // namespace orvanta
