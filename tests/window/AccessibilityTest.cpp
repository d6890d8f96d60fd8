// SPDX-License-Identifier: GPL-3.0-or-later
// Form1 as a screen reader finds it, read in process through the accessible interfaces: every stop
// of the Tab order with its name, role and value in the window's terms, the value ranges, the
// table with its cells and headings, the row names and the diagram's description.
#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <optional>

#include "FormFixture.h"
#include "window/Form1.h"
#include "window/controls/PictureBox.h"
#include "window/controls/ScrollBar.h"

namespace orvanta {
namespace {

using test::screen1024at15;

const std::string deg = "\u00B0";

QAccessibleInterface* Face(QObject* control) { return QAccessible::queryAccessibleInterface(control); }

std::string Name(QAccessibleInterface* face) { return face->text(QAccessible::Name).toStdString(); }

// What a reader hears of a control: its name, role, and for a value control the value, its
// range and the words it speaks.
struct Heard {
    const char* control;
    std::string name;
    QAccessible::Role role;
    std::optional<double> value {};
    double minimum = 0;
    double maximum = 0;
    std::string text {};
};

class AccessibilityTest : public ::testing::Test {
protected:
    Form1 form { screen1024at15 };

    QWidget* Control(const char* name) { return test::Find<QWidget>(form, name); }

    void ExpectHeard(const Heard& h)
    {
        QAccessibleInterface* face = Face(Control(h.control));
        ASSERT_NE(face, nullptr) << h.control;
        EXPECT_EQ(Name(face), h.name) << h.control;
        EXPECT_EQ(face->role(), h.role) << h.control;
        QAccessibleValueInterface* value = face->valueInterface();
        if (!h.value) {
            EXPECT_EQ(value, nullptr) << h.control;
            return;
        }
        ASSERT_NE(value, nullptr) << h.control;
        EXPECT_DOUBLE_EQ(value->currentValue().toDouble(), *h.value) << h.control;
        EXPECT_DOUBLE_EQ(value->minimumValue().toDouble(), h.minimum) << h.control;
        EXPECT_DOUBLE_EQ(value->maximumValue().toDouble(), h.maximum) << h.control;
        ASSERT_NE(face->textInterface(), nullptr) << h.control;
        EXPECT_EQ(face->textInterface()->text(0, -1).toStdString(), h.text) << h.control;
        EXPECT_EQ(face->text(QAccessible::Value).toStdString(), h.text) << h.control;
    }

    std::string Description() { return Face(form.Picture1)->text(QAccessible::Description).toStdString(); }

    QAccessibleTableInterface* Table() { return Face(form.Picture5)->tableInterface(); }
    std::string Cell(int row, int column) { return Name(Table()->cellAt(row, column)); }
};

TEST_F(AccessibilityTest, EveryStopOfTheTabOrderIsNamedWithItsValueAtStartUp)
{
    using R = QAccessible::Role;
    const Heard stops[] = {
        { "Picture1", "Sun path diagram", R::Graphic },
        { "Picture3", "Controls", R::Pane },
        { "HScroll3", "View tilt", R::SpinBox, 10, 0, 20, "10" + deg },
        // Min 90 lies above Max -90: the value is the number shown, never the slider's -55.
        { "HScroll2", "View azimuth", R::SpinBox, 55, -90, 90, "55" + deg },
        { "Command2", "Year", R::Button },
        { "Check3", "Shadow", R::CheckBox },
        { "HScroll6", "Shadow hour", R::SpinBox, 12, 7, 17, "12 h" },
        { "HScroll5", "Day", R::SpinBox, 22, 1, 30, "22" },
        { "HScroll4", "Month", R::SpinBox, 6, 1, 12, "Jun" },
        { "HScroll1", "Latitude", R::SpinBox, -23.45, -65, 65, "23.45" + deg + " S" },
        { "Picture5", "Sun coordinates", R::Table },
        { "VScroll1", "Table rows", R::SpinBox, 0, 0, 3, "6.72 h" }, // 13 samples: 0 to 3
        { "HScroll7", "Zoom", R::SpinBox, 1, 1, 5, "1" },
    };
    for (const Heard& h : stops)
        ExpectHeard(h);
    EXPECT_TRUE(Face(form.HScroll6)->state().disabled) << "the hour bar waits for shadow mode";
    EXPECT_DOUBLE_EQ(Face(form.HScroll1)->valueInterface()->minimumStepSize().toDouble(), 0.01);
    EXPECT_DOUBLE_EQ(Face(form.HScroll2)->valueInterface()->minimumStepSize().toDouble(), 1);
}

TEST_F(AccessibilityTest, BarsAreNamedByTheirOwnNamesNotByTheirFramesAndTheirTooltipsSayTheSame)
{
    for (ScrollBar* bar : { form.HScroll1, form.HScroll2, form.HScroll3, form.HScroll4, form.HScroll5,
             form.HScroll6, form.HScroll7, form.VScroll1 }) {
        QAccessibleInterface* face = Face(bar);
        EXPECT_TRUE(face->relations(QAccessible::Label).isEmpty())
            << test::NameOf(bar) << " would be heard as its frame's caption";
        EXPECT_EQ(bar->toolTip().toStdString(), Name(face)) << test::NameOf(bar);
        EXPECT_EQ(face->text(QAccessible::Description), QString()) << test::NameOf(bar);
    }
}

// A label is heard as the text it shows: the empty shadow-hour label, while Shadow is off, is
// silent, never its frame's caption ("  Day  "), and no frame labels a label.
TEST_F(AccessibilityTest, LabelsAreHeardAsTheirTextsAndAnEmptyOneIsSilent)
{
    for (QLabel* label : form.findChildren<QLabel*>()) {
        QAccessibleInterface* face = Face(label);
        EXPECT_EQ(face->role(), QAccessible::StaticText) << test::NameOf(label);
        EXPECT_EQ(face->text(QAccessible::Name).toStdString(), label->text().toStdString())
            << test::NameOf(label);
        EXPECT_TRUE(face->relations(QAccessible::Label).isEmpty()) << test::NameOf(label);
    }
    QAccessibleInterface* hour = Face(form.Label6);
    EXPECT_EQ(Name(hour), "") << "Shadow is off";
    form.Check3->click();
    EXPECT_EQ(Name(hour), "11 h");
    form.Check3->click();
    EXPECT_EQ(Name(hour), "") << "Shadow is off again";
}

TEST_F(AccessibilityTest, ValuesFollowTheEvents)
{
    using R = QAccessible::Role;
    QTest::keyClick(form.HScroll1, Qt::Key_Right); // one small step, 5 hundredths
    ExpectHeard({ "HScroll1", "Latitude", R::SpinBox, -23.40, -65, 65, "23.40" + deg + " S" });
    ExpectHeard({ "HScroll6", "Shadow hour", R::SpinBox, 11, 7, 17, "11 h" }); // fitted to the day

    QTest::keyClick(form.HScroll2, Qt::Key_Right); // towards the right end, -90
    ExpectHeard({ "HScroll2", "View azimuth", R::SpinBox, 54, -90, 90, "54" + deg });
    QTest::keyClick(form.HScroll2, Qt::Key_Home); // the left end
    ExpectHeard({ "HScroll2", "View azimuth", R::SpinBox, 90, -90, 90, "90" + deg });

    // January 31, then February: the day drops to 28 and its range with it.
    form.HScroll4->SetValue(1);
    form.HScroll5->SetValue(31);
    form.HScroll4->SetValue(2);
    ExpectHeard({ "HScroll4", "Month", R::SpinBox, 2, 1, 12, "Feb" });
    ExpectHeard({ "HScroll5", "Day", R::SpinBox, 28, 1, 28, "28" });

    form.Check3->click();
    EXPECT_FALSE(Face(form.HScroll6)->state().disabled);
    EXPECT_EQ(Face(form.HScroll6)->textInterface()->text(0, -1).toStdString(), "11 h");
    Face(form.HScroll6)->valueInterface()->setCurrentValue(13); // a reader may set a value
    EXPECT_EQ(form.HScroll6->Value(), 13);
    EXPECT_EQ(Caption(*form.Label6), "13 h") << "through the bar's own Change";
}

// A value set by a reader is clamped to the bar's ends before it becomes a whole Value (ties to
// even), and then moves the bar once, as a key would; NaN changes nothing. Each case starts from the
// bar's value at start-up.
TEST_F(AccessibilityTest, AValueSetByAReaderIsClampedToTheBarsEnds)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    const std::string north = deg + " N", south = deg + " S";
    const struct {
        const char* bar;
        double set;
        double value; // as the reader reads it back
        std::string text;
    } cases[] = {
        // Latitude, in hundredths of a degree from -65 to 65, at 23.45 S.
        { "HScroll1", 700, 65, "65.00" + north },
        { "HScroll1", -700, -65, "65.00" + south },
        { "HScroll1", 327.68, 65, "65.00" + north }, // 32768 hundredths: one past the 16-bit range
        { "HScroll1", 655.37, 65, "65.00" + north }, // 65537: one past two turns of it
        { "HScroll1", 1e10, 65, "65.00" + north },
        { "HScroll1", -1e10, -65, "65.00" + south },
        { "HScroll1", inf, 65, "65.00" + north },
        { "HScroll1", -inf, -65, "65.00" + south },
        { "HScroll1", nan, -23.45, "23.45" + south },
        { "HScroll1", 23.456, 23.46, "23.46" + north },
        { "HScroll1", 0.125, 0.12, "0.12" + north }, // 12.5 hundredths: a tie, to the even 12
        { "HScroll1", -65, -65, "65.00" + south },
        // The month, 1 to 12, at June.
        { "HScroll4", 1e300, 12, "Dec" },
        { "HScroll4", -1e300, 1, "Jan" },
        { "HScroll4", 13, 12, "Dec" },
        { "HScroll4", 0, 1, "Jan" },
        { "HScroll4", 8.5, 8, "Aug" }, // a tie, to the even 8
        { "HScroll4", nan, 6, "Jun" },
        // The view azimuth, its Min 90 above its Max -90, at 55.
        { "HScroll2", 1e10, 90, "90" + deg },
        { "HScroll2", -1e10, -90, "-90" + deg },
        { "HScroll2", -inf, -90, "-90" + deg },
        { "HScroll2", nan, 55, "55" + deg },
    };
    const std::map<std::string, Integer> startUp { { "HScroll1", -2345 }, { "HScroll4", 6 },
        { "HScroll2", 55 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.bar << " set to " << c.set);
        auto* bar = test::Find<ScrollBar>(form, c.bar);
        bar->SetValue(startUp.at(c.bar));
        QSignalSpy changes(bar, &ScrollBar::Change);
        QAccessibleInterface* face = Face(bar);
        face->valueInterface()->setCurrentValue(c.set);
        EXPECT_DOUBLE_EQ(face->valueInterface()->currentValue().toDouble(), c.value);
        EXPECT_EQ(face->text(QAccessible::Value).toStdString(), c.text);
        EXPECT_EQ(changes.size(), std::isnan(c.set) ? 0 : 1) << "Change runs once, as for a key";
    }
    // The handlers saw the last values: the window follows the bars.
    EXPECT_FLOAT_EQ(form.state.latitude, -65.0f);
    EXPECT_EQ(form.state.month, 6);
    EXPECT_EQ(Caption(*form.Label4), "Jun 22");
}

TEST_F(AccessibilityTest, TheDiagramsDescriptionFollowsEveryRedraw)
{
    const std::string south = "23.45" + deg + " S";
    EXPECT_EQ(Description(),
        "The sun's paths at latitude " + south
            + " on 27 dates about a week apart, from Jun 22 to Dec 22. Jun 22: sunrise 6:43, sunset 17:17; "
              "Mar 21 and Sep 23: sunrise 6:01, sunset 18:00; Dec 22: sunrise 5:17, sunset 18:43.");
    EXPECT_EQ(Face(form.Picture1)->childCount(), 0);

    const std::string oneDay = "The sun's path on Jun 22 at latitude " + south
        + ": sunrise at 6:43, sunset at 17:17, highest at 12:00, at an altitude of 43.1" + deg + ".";
    form.Check3->setChecked(true);
    EXPECT_EQ(Description(),
        oneDay + " At 11:00 the sun stands at azimuth 18.3" + deg + ", altitude 40.9" + deg
            + "; the stick's shadow points south and is 1.2 times as long as the stick.");
    form.Check3->setChecked(false);
    EXPECT_EQ(Description(), oneDay);
    form.HScroll2->SetValue(0); // a new viewpoint redraws; what the picture shows is the same
    EXPECT_EQ(Description(), oneDay);
    form.Command2->click();
    EXPECT_EQ(Description().rfind("The sun's paths at latitude " + south, 0), 0u) << Description();
}

TEST_F(AccessibilityTest, TheTablePanelIsATableOfTenRowsAndThreeColumnsUnderItsHeadings)
{
    QAccessibleTableInterface* table = Table();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), 10);
    EXPECT_EQ(table->columnCount(), 3);
    const char* headings[] = { "Hour", "Azimuth", "Altitude" };
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(table->columnDescription(c).toStdString(), headings[c]);
        QAccessibleTableCellInterface* cell = table->cellAt(4, c)->tableCellInterface();
        ASSERT_NE(cell, nullptr);
        const QList<QAccessibleInterface*> header = cell->columnHeaderCells();
        ASSERT_EQ(header.size(), 1);
        EXPECT_EQ(Name(header[0]), headings[c]);
        EXPECT_EQ(header[0]->role(), QAccessible::ColumnHeader);
        EXPECT_EQ(cell->rowIndex(), 4);
        EXPECT_EQ(cell->columnIndex(), c);
    }
    // The numbers without the blanks that align them; the labels keep theirs.
    EXPECT_EQ(Cell(0, 0), "6.72");
    EXPECT_EQ(Cell(0, 1), "64.3");
    EXPECT_EQ(Cell(0, 2), "-0.0");
    EXPECT_EQ(Cell(9, 0), "15.00");
    EXPECT_EQ(Cell(8, 1), "326.0");
    EXPECT_EQ(Caption(*form.Label11[0]), "6.72  ");
    EXPECT_EQ(table->cellAt(10, 0), nullptr);
    EXPECT_EQ(table->cellAt(0, 3), nullptr);

    QAccessibleInterface* face = Face(form.Picture5);
    QAccessibleInterface* cell = table->cellAt(3, 2);
    EXPECT_EQ(cell->role(), QAccessible::Cell);
    EXPECT_EQ(cell->parent(), face);
    EXPECT_EQ(face->indexOfChild(cell), 3 * 3 + 2);
    EXPECT_EQ(face->child(3 * 3 + 2), cell);
    EXPECT_EQ(cell->tableCellInterface()->table(), face);
    // A reader drops a focused control that its parent does not list: the rows and the bar
    // inside the table are its children too, after the cells.
    for (QWidget* inside : { static_cast<QWidget*>(form.VScroll1), static_cast<QWidget*>(form.Picture6[13]),
             static_cast<QWidget*>(form.Picture6[0]), static_cast<QWidget*>(form.Picture6[9]) }) {
        const int index = face->indexOfChild(Face(inside));
        EXPECT_GE(index, 30) << test::NameOf(inside);
        EXPECT_LT(index, face->childCount()) << test::NameOf(inside);
        EXPECT_EQ(face->child(index), Face(inside)) << test::NameOf(inside);
    }
}

TEST_F(AccessibilityTest, RowsAreNamedByTheirSamplesAndFollowThePaging)
{
    const auto rowName = [&](int row) { return Name(Face(form.Picture6[row])); };
    EXPECT_EQ(rowName(0), "6.72 h, azimuth 64.3" + deg + ", altitude -0.0" + deg);
    EXPECT_EQ(rowName(8), "14.00 h, azimuth 326.0" + deg + ", altitude 34.8" + deg);
    EXPECT_EQ(Face(form.Picture6[0])->role(), QAccessible::Row);
    EXPECT_EQ(Face(form.Picture6[0])->childCount(), 0) << "the padded labels are not read one by one";
    EXPECT_EQ(rowName(13), "Hour, Azimuth, Altitude");

    QTest::keyClick(form.VScroll1, Qt::Key_Down); // one sample on: 7.00 to 16.00
    EXPECT_EQ(Face(form.VScroll1)->textInterface()->text(0, -1).toStdString(), "7.00 h");
    EXPECT_EQ(rowName(0), "7.00 h, azimuth 62.6" + deg + ", altitude 3.4" + deg);
    EXPECT_EQ(rowName(9), "16.00 h, azimuth 304.6" + deg + ", altitude 15.2" + deg);
    EXPECT_EQ(Cell(0, 0), "7.00");

    // 65 S in June: five samples, 10.56 to 13.44; the other rows are empty.
    form.HScroll1->SetValue(-6500);
    EXPECT_EQ(Cell(0, 0), "10.56");
    EXPECT_EQ(Cell(4, 0), "13.44");
    EXPECT_EQ(rowName(4).rfind("13.44 h, azimuth ", 0), 0u) << rowName(4);
    for (int row = 5; row < 10; ++row) {
        EXPECT_EQ(rowName(row), "empty row") << row;
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(Cell(row, c), "") << row << "," << c;
    }
}

} // namespace
} // namespace orvanta
