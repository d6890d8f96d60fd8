// SPDX-License-Identifier: GPL-3.0-or-later
// Every caption, and every text the program can write into a control, fits the control in the
// window's font, at 15 and at 12 twips per pixel.
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyleOptionButton>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "FormFixture.h"
#include "solar/Solar.h"
#include "state/Format.h"
#include "tests/support/ReadyState.h"
#include "texts/Texts.h"
#include "window/controls/FrameBox.h"
#include "window/controls/ImageBox.h"
#include "window/controls/PictureBox.h"

using namespace orvanta;
using namespace orvanta::test;

namespace {

// Measures texts in pixels against the inner area of the controls of a real form, which is built
// anew for each test at the ratio given as the parameter. The helpers build lists of texts by
// running the program's own formatting functions over whole ranges of values, and ExpectFits
// compares the widest of a list with a label. The tests add literal texts to these lists, and ask
// the style or the frame for the room where a control is no label.
class TextFit : public ::testing::TestWithParam<Screen> {
protected:
    TextFit()
        : form(GetParam())
    {
    }

    // The widest of the texts, in the label's font, against the room inside its border.
    void ExpectFits(const QLabel* label, const std::vector<std::string>& texts)
    {
        // Only the widest text is kept, so a list of thousands gives at most one width failure,
        // which names the text to look at.
        const QFontMetrics metrics(label->font());
        const QRect room = label->contentsRect();
        std::string widest;
        // Starting below zero lets even an empty text count as the widest; an empty list leaves -1
        // and passes the width check.
        int width = -1;
        for (const std::string& t : texts) {
            // The advance includes trailing blanks, so the two that end each table cell need room
            // too. fromStdString reads UTF-8, which makes the degree sign one character.
            const int w = metrics.horizontalAdvance(QString::fromStdString(t));
            if (w > width)
                width = w, widest = t;
        }
        EXPECT_LE(width, room.width())
            << NameOf(label) << ": \"" << widest << "\" is " << width << " px in " << room.width();
        EXPECT_LE(metrics.height(), room.height()) << NameOf(label) << " line height";
    }

    std::vector<std::string> LatitudeTexts()
    {
        std::vector<std::string> texts;
        // Hundredths of a degree in steps of 5, both ends included: -2345 gives -23.45, and the
        // range makes 2601 texts.
        for (int value = -6500; value <= 6500; value += 5)
            texts.push_back(LatitudeText(s, static_cast<Single>(value / 100.0)));
        return texts;
    }

    std::vector<std::string> DateTexts()
    {
        std::vector<std::string> texts;
        for (Integer m = 1; m <= 12; ++m)
            for (Integer d = 1; d <= s.daysInMonth[m]; ++d) {
                // DateText reads the date from the state, so both fields are set before each call;
                // s keeps the last date afterwards.
                s.month = m, s.day = d;
                texts.push_back(DateText(s));
            }
        return texts;
    }

    static std::vector<std::string> Cells(int from, int to, const char* pattern)
    {
        std::vector<std::string> texts;
        // The counter is divided by 100, so 0 to 2400 runs from 0.00 to 24.00. Counting in whole
        // numbers keeps rounding errors from adding up and reaches the last value exactly.
        for (int tenths = from; tenths <= to; ++tenths)
            texts.push_back(FormatPattern(tenths / 100.0, pattern));
        return texts;
    }

    Form1 form;
    State s = ReadyState();
};

TEST_P(TextFit, TheLatitudeAndDateTextsFitTheirLabels)
{
    const auto latitudes = LatitudeTexts();
    ExpectFits(form.Label1, latitudes);
    ExpectFits(form.Label1, { "Lat: 23.45\u00b0 S", "Lat: 65.00\u00b0 N", "Lat: 23.45 S" });
    const auto dates = DateTexts();
    ExpectFits(form.Label4, dates);
    ExpectFits(form.Label4, { "Jun 22", "Sep 30" });

    // The heading: every latitude with the widest date, and every date with the widest latitude.
    std::vector<std::string> headings { "Lat: 23.45\u00b0 S     Sep 30", "Lat: 23.45 S       Day: Jun 22" };
    // Pairing each list with one fixed partner adds the lengths of the two lists instead of
    // multiplying them.
    for (const auto& l : latitudes)
        headings.push_back(HeadingText(l, "Sep 30"));
    for (const auto& d : dates)
        headings.push_back(HeadingText("Lat: 23.45\u00b0 S", d));
    ExpectFits(form.Label8, headings);
}

TEST_P(TextFit, TheDeclinationAndHourTextsFitTheirLabels)
{
    std::vector<std::string> declinations { "Solar declination = -23.45\u00b0" };
    for (int d = 1; d <= 365; ++d) {
        // DeclinationText takes its value from the state, so each day's entry is copied there
        // first; the table is read from index 1.
        s.declination = s.dailyDeclination[d];
        declinations.push_back(DeclinationText(s));
    }
    ExpectFits(form.Label10, declinations);
    std::vector<std::string> hours;
    for (Integer h = 0; h <= 24; ++h)
        hours.push_back(ShadowHourText(h));
    ExpectFits(form.Label6, hours);
    ExpectFits(form.Label2, { "1", "2", "3", "4", "5" });
}

TEST_P(TextFit, EveryTableCellFitsItsRow)
{
    ExpectFits(form.Label11[0], Cells(0, 2400, "0.00  ")); // solar hours
    ExpectFits(form.Label11[0], { "17.28  ", "5.75  " });
    ExpectFits(form.Label12[0], Cells(0, 36000, "0.0  ")); // azimuths, by hundredths of a degree
    ExpectFits(form.Label12[0], { "180.0  ", "23.00  " });
    ExpectFits(form.Label13[0], Cells(-9000, 9000, "0.0  ")); // altitudes
    ExpectFits(form.Label13[0], { "-0.0  " }); // the design caption "180.00  " is replaced before showing
    // The texts are measured in row 0 only. Equal inner rectangles carry that result to rows 1 to
    // 9, as long as they share its font.
    for (int i = 1; i < 10; ++i) {
        EXPECT_EQ(form.Label11[i]->contentsRect(), form.Label11[0]->contentsRect());
        EXPECT_EQ(form.Label12[i]->contentsRect(), form.Label12[0]->contentsRect());
        EXPECT_EQ(form.Label13[i]->contentsRect(), form.Label13[0]->contentsRect());
    }
    ExpectFits(form.Label9[0], { "Hour" });
    ExpectFits(form.Label9[1], { "Azimuth" });
    ExpectFits(form.Label9[2], { "Altitude" });
    ExpectFits(form.Label5, { "Sun Coordinates" });
}

TEST_P(TextFit, TheButtonTheBoxAndTheFrameTitlesFit)
{
    const QFontMetrics metrics(form.font());
    QStyleOptionButton box;
    // initFrom copies the widget's rectangle, state and font metrics but not its caption, so the
    // text is set separately before the style is asked for the room.
    box.initFrom(form.Check3);
    box.text = form.Check3->text();
    const QRect boxText = form.style()->subElementRect(QStyle::SE_CheckBoxContents, &box, form.Check3);
    EXPECT_LE(metrics.horizontalAdvance("Shadow"), boxText.width()) << "beside the tick box";

    QStyleOptionButton button;
    button.initFrom(form.Command2);
    button.text = form.Command2->text();
    const QRect buttonText
        = form.style()->subElementRect(QStyle::SE_PushButtonContents, &button, form.Command2);
    EXPECT_LE(metrics.horizontalAdvance("Year"), buttonText.width());
    EXPECT_LE(metrics.height(), buttonText.height());

    for (const QGroupBox* frame : { form.Frame1, form.Frame2, form.Frame3 }) {
        // The assertion ends the test on a frame of another type, before the next line uses the
        // cast pointer.
        ASSERT_NE(qobject_cast<const FrameBox*>(frame), nullptr);
        const QRect title = qobject_cast<const FrameBox*>(frame)->CaptionRect();
        EXPECT_EQ(title.width(), metrics.horizontalAdvance(frame->title())) << "the blanks are kept";
        EXPECT_LE(title.right(), frame->width())
            << NameOf(frame) << " \"" << frame->title().toStdString() << "\"";
        EXPECT_LE(title.bottom(), form.Image2->geometry().top()) << "the caption stays above the first row";
    }
}

// Each of the four tests runs once per ratio, eight runs in all.
INSTANTIATE_TEST_SUITE_P(Ratios, TextFit, ::testing::Values(screen1024at15, screen1024at12));

} // namespace
