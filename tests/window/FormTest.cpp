// SPDX-License-Identifier: GPL-3.0-or-later
// Form1 as the user meets it: its controls, its state after start-up, the focus, the menus.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <gtest/gtest.h>
#include <set>

#include "FormFixture.h"
#include "state/Numeric.h"
#include "tests/support/Waits.h"
#include "window/controls/ImageBox.h"
#include "window/controls/PictureBox.h"
#include "window/controls/Placement.h"
#include "window/controls/ScrollBar.h"
#include "window/controls/SystemColours.h"

using namespace orvanta;
using namespace orvanta::test;

namespace {

// Each test builds a fresh Form1 on a 1024 x 768 screen at 15 twips per pixel, drives it by
// setting bars, sending clicks and keys or triggering menu entries, and reads back widgets,
// canvases, form.state and the clipboard. As the window is made anew per test, one test may
// disconnect handlers, close the window or move the focus without touching the next. Controls are
// looked up by objectName through Find, and the start values checked here follow from latitude
// -23.45 and June 22. Tests that send Tab or Alt keys first show and activate the window, because
// the focus and the menu letters work only in an active one.
class FormTest : public ::testing::Test {
protected:
    Form1 form { screen1024at15 };
};

TEST_F(FormTest, EveryControlCarriesItsOwnName)
{
    for (const char* name :
        { "Picture1", "Picture3", "Picture5", "Image1", "Image2", "Image3", "Frame1", "Frame2", "Frame3",
            "HScroll1", "HScroll2", "HScroll3", "HScroll4", "HScroll5", "HScroll6", "HScroll7", "VScroll1",
            "Check3", "Command2", "Label1", "Label2", "Label4", "Label5", "Label6", "Label8", "Label10" })
        EXPECT_NE(Find<QWidget>(form, name), nullptr) << name;
    // The array has a gap: after the ten table rows 0 to 9 comes 13, with no 10, 11 or 12. Looking
    // up each index also proves that the index property agrees with the position in form.Picture6.
    for (int i : { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 13 })
        EXPECT_EQ(Find<PictureBox>(form, "Picture6", i), form.Picture6[i]) << i;
    // Ten rows and element 13 make 11, so a stray or doubled element would show up here although
    // each lookup above succeeds.
    EXPECT_EQ(form.findChildren<PictureBox*>("Picture6").size(), 11);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Find<QLabel>(form, "Label9", i), form.Label9[i]);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(Find<QLabel>(form, "Label11", i), form.Label11[i]);
        EXPECT_EQ(Find<QLabel>(form, "Label12", i), form.Label12[i]);
        EXPECT_EQ(Find<QLabel>(form, "Label13", i), form.Label13[i]);
        // The cells live inside their row's picture box, so their positions count from the row and
        // they move along with it.
        EXPECT_EQ(form.Label11[i]->parent(), form.Picture6[i]);
    }
    for (const char* name : { "MGlossary", "MRefer", "Sobre", "CopPic", "CopTab", "Sair" })
        EXPECT_NE(Find<QAction>(form, name), nullptr) << name;
    for (const char* name : { "MHelp", "Mcop1" })
        EXPECT_NE(Find<QMenu>(form, name), nullptr) << name;
}

TEST_F(FormTest, TheScrollBarsHaveTheirRangesAndSteps)
{
    // Several of these limits are derived at start-up from the date and latitude. HScroll5 ends at
    // 30 because June has 30 days. The samples run from 6.72 to 17.28, so the whole hours between
    // them give HScroll6 its 7 to 17. Thirteen samples in ten rows leave 13 - 10 = 3 as the Max of
    // VScroll1. HScroll1 counts hundredths of a degree, so -2345 is 23.45 S. HScroll2 runs
    // backwards, with a Min above its Max.
    const struct {
        ScrollBar* bar;
        Integer min, max, value, smallChange, largeChange;
        bool enabled;
    } bars[] = {
        { form.HScroll1, -6500, 6500, -2345, 5, 50, true }, { form.HScroll2, 90, -90, 55, 1, 5, true },
        { form.HScroll3, 0, 20, 10, 1, 1, true }, { form.HScroll4, 1, 12, 6, 1, 1, true },
        { form.HScroll5, 1, 30, 22, 1, 1, true },
        { form.HScroll6, 7, 17, 12, 1, 1, false }, // start-up disables it
        { form.HScroll7, 1, 5, 1, 1, 1, true },
        { form.VScroll1, 0, 3, 0, 1, 1, true }, // start-up pages the 13 samples of June 22
    };
    for (const auto& b : bars) {
        const std::string name = b.bar->objectName().toStdString();
        EXPECT_EQ(b.bar->Min(), b.min) << name;
        EXPECT_EQ(b.bar->Max(), b.max) << name;
        EXPECT_EQ(b.bar->Value(), b.value) << name;
        EXPECT_EQ(b.bar->SmallChange(), b.smallChange) << name;
        EXPECT_EQ(b.bar->LargeChange(), b.largeChange) << name;
        EXPECT_EQ(b.bar->Enabled(), b.enabled) << name;
        // A plain QScrollBar takes no focus and pops up a menu of its own on a right click, so
        // both policies have to be set on the bars. Without StrongFocus, Tab and a click would
        // pass them by.
        EXPECT_EQ(b.bar->focusPolicy(), Qt::StrongFocus) << name;
        EXPECT_EQ(b.bar->contextMenuPolicy(), Qt::NoContextMenu) << name;
    }
    EXPECT_EQ(form.VScroll1->orientation(), Qt::Vertical);
}

TEST_F(FormTest, CaptionsStandAsTheFormGivesThem)
{
    EXPECT_EQ(form.windowTitle(), "Orvanta 2.0");
    // The blanks around the frame titles belong to the captions and are compared too.
    EXPECT_EQ(form.Frame2->title(), "  Observer position  ");
    EXPECT_EQ(form.Frame1->title(), "  Day  ");
    EXPECT_EQ(form.Frame3->title(), "  Zoom  ");
    EXPECT_EQ(form.Command2->text(), "Year");
    EXPECT_EQ(form.Check3->text(), "Shadow");
    EXPECT_FALSE(form.Check3->isChecked());
    EXPECT_EQ(form.Label5->text(), "Sun Coordinates");
    EXPECT_TRUE(form.Label5->font().bold());
    // pixelSize() answers -1 for a font sized in points, so Label5 must have its size set in
    // pixels to pass.
    EXPECT_GT(form.Label5->font().pixelSize(), form.font().pixelSize());
    EXPECT_FALSE(form.Label1->font().bold());
    EXPECT_EQ(form.Label9[0]->text(), "Hour");
    EXPECT_EQ(form.Label9[1]->text(), "Azimuth");
    EXPECT_EQ(form.Label9[2]->text(), "Altitude");
    EXPECT_EQ(form.Label2->text(), "1");
}

TEST_F(FormTest, StartUpShowsTheYearViewFor23SouthAndTheTableOfJune22)
{
    const State& s = form.state;
    // Setting the controls up raises no extra refresh: the whole start-up may draw the diagram
    // once and fill the table once.
    EXPECT_EQ(form.refreshes.diagram, 1);
    EXPECT_EQ(form.refreshes.table, 1);
    EXPECT_FLOAT_EQ(s.latitude, -23.45f);
    EXPECT_EQ(s.month, 6);
    EXPECT_EQ(s.day, 22);
    EXPECT_FLOAT_EQ(s.viewAzimuth, static_cast<Single>(55 * s.degToRad));
    EXPECT_FLOAT_EQ(s.viewTilt, static_cast<Single>(10 * s.degToRad));
    EXPECT_EQ(s.zoom, 1);
    EXPECT_EQ(s.diagramMode, 12);
    EXPECT_EQ(s.shadowOn, 0);
    EXPECT_EQ(s.suppressUpdate, 0);
    // The index counts from 0: sunrise at 6.72, the eleven whole hours 7 to 17 and sunset at 17.28
    // are 13 samples, the last being number 12.
    EXPECT_EQ(s.lastSampleIndex, 12);
    EXPECT_EQ(Caption(*form.Label1), "Lat: 23.45\u00b0 S");
    EXPECT_EQ(Caption(*form.Label6), "");
    EXPECT_EQ(Caption(*form.Label4), "Jun 22");
    EXPECT_EQ(Caption(*form.Label8), "Lat: 23.45\u00b0 S     Jun 22");
    EXPECT_EQ(Caption(*form.Label10), "Solar declination = 23.45\u00b0");
    EXPECT_EQ(Caption(*form.Label11[0]), "6.72  ");
    EXPECT_EQ(Caption(*form.Label11[1]), "7.00  ");
    // Between the two ends, sample n stands for hour n + 6, so the tenth row, at index 9, shows
    // 15.00 while the bar is at 0.
    EXPECT_EQ(Caption(*form.Label11[9]), "15.00  ");

    // The bar's value is the sample shown in the first row. At 3, row 0 shows sample 3, which is
    // 9.00, and row 9 shows sample 12, the sunset.
    form.VScroll1->SetValue(3); // the last page: samples 3..12
    EXPECT_EQ(Caption(*form.Label11[0]), "9.00  ");
    EXPECT_EQ(Caption(*form.Label11[9]), "17.28  ");
}

TEST_F(FormTest, ColoursFollowTheSystemRoles)
{
    const auto background = [](const QWidget* w) { return w->palette().color(QPalette::Window); };
    EXPECT_EQ(background(form.Inner), ColourOf(SystemColour::ApplicationWorkspace));
    // A canvas keeps its background as a packed colour, so it is compared with Rgb or
    // PackedColour. Plain widgets hold theirs in the palette and are compared as a QColor.
    EXPECT_EQ(form.Picture1->Canvas().BackColor(), Rgb(255, 255, 255));
    EXPECT_EQ(form.Picture3->Canvas().BackColor(), PackedColour(SystemColour::ButtonFace));
    EXPECT_EQ(background(form.Picture5), ColourOf(SystemColour::Menu));
    EXPECT_EQ(background(form.Picture6[13]), ColourOf(SystemColour::Menu));
    for (const QLabel* flat :
        { form.Label1, form.Label2, form.Label4, form.Label6, form.Label11[4], form.Label13[9] }) {
        EXPECT_EQ(background(flat), ColourOf(SystemColour::Window)) << NameOf(flat);
        EXPECT_EQ(flat->palette().color(QPalette::WindowText), ColourOf(SystemColour::WindowText));
        EXPECT_EQ(flat->frameShape(), QFrame::Box) << "a single-line border";
        EXPECT_EQ(flat->frameShadow(), QFrame::Plain) << "flat, not sunken";
        EXPECT_EQ(flat->frameWidth(), 1);
    }
    for (const QLabel* plain : { form.Label5, form.Label8, form.Label10, form.Label9[1] }) {
        EXPECT_EQ(background(plain), ColourOf(SystemColour::ButtonFace)) << NameOf(plain);
        EXPECT_EQ(plain->palette().color(QPalette::WindowText), ColourOf(SystemColour::ButtonText));
        EXPECT_EQ(plain->frameWidth(), 0);
    }
    // alignment() is a set of flags, so only the horizontal bit is tested and the vertical one may
    // be anything.
    EXPECT_TRUE(form.Label11[0]->alignment() & Qt::AlignRight);
    EXPECT_TRUE(form.Label1->alignment() & Qt::AlignHCenter);
}

TEST_F(FormTest, ChildrenOfASunkenPictureBoxStandInsideItsBorderAndThoseOfAFrameDoNot)
{
    ASSERT_EQ(form.Picture3->BorderWidth(), 2);
    // 240 twips at 15 per pixel are 16 pixels, and the border of 2 brings the label to 18.
    EXPECT_EQ(form.Label1->geometry(), QRect(18, 18, 73, 17)); // 240, 240 twips + the border
    EXPECT_EQ(form.Frame2->geometry(), QRect(10, 66, 161, 73));
    // The frame adds nothing: 120 / 15 = 8 and 720 / 15 = 48 stand as they are.
    EXPECT_EQ(form.HScroll2->geometry(), QRect(8, 48, 65, 17)); // 120, 720 twips in the frame
    EXPECT_EQ(form.Picture6[0]->geometry(), QRect(10, 90, 161, 17));
    EXPECT_EQ(form.Picture6[0]->BorderWidth(), 0);
    EXPECT_EQ(form.Label13[0]->geometry(), QRect(96, 0, 41, 17));
    // QRect::bottom() is the last row inside the rectangle, here 90 + 17 - 1 = 106. The second row
    // therefore starts at 106 and overlaps the first by one pixel, which is what makes them share
    // the line.
    EXPECT_EQ(form.Picture6[1]->geometry().top(), form.Picture6[0]->geometry().bottom())
        << "neighbouring rows share a border line";
}

TEST_F(FormTest, VScroll1LiesOverTheRowsAndMovesOnlyWhenEnabled)
{
    form.resize(1024, 800);
    form.show();
    // geometry() is in the parent's coordinates, which are also what childAt() of Picture5 and the
    // geometry of the rows use, so one point serves all three.
    const QPoint onBar = form.VScroll1->geometry().center();
    EXPECT_EQ(form.Picture5->childAt(onBar), form.VScroll1);
    // Without this overlap the childAt() check would say nothing about which of the two lies on
    // top.
    ASSERT_TRUE(form.Picture6[4]->geometry().contains(onBar));

    form.VScroll1->SetEnabled(false);
    QTest::mouseClick(
        form.VScroll1, Qt::LeftButton, {}, form.VScroll1->PartRect(QStyle::SC_ScrollBarAddLine).center());
    EXPECT_EQ(form.VScroll1->Value(), 0) << "a disabled bar does not move";
    form.VScroll1->SetEnabled(true);
    QTest::mouseClick(
        form.VScroll1, Qt::LeftButton, {}, form.VScroll1->PartRect(QStyle::SC_ScrollBarAddLine).center());
    // The click on the add-line arrow adds one SmallChange of 1, and the table follows at once:
    // its first row moves from sample 0 to sample 1.
    EXPECT_EQ(form.VScroll1->Value(), 1);
    EXPECT_EQ(Caption(*form.Label11[0]), "7.00  ");
}

TEST_F(FormTest, Line1LiesOnTheParallelAboveTheGlobeWithoutTouchingIt)
{
    // The start latitude: on the southern tropic.
    EXPECT_NEAR(form.Line1->X1(), 1604.73, 0.01);
    // The ends follow from a globe centred at x 1935, y 540 with a radius of 360 twips. The half
    // width is 360 x cos 23.45 = 330.27, giving 1604.73 and 2265.27, and y is 540 + 360 x sin
    // 23.45 = 683.26. South is below the centre because y grows downwards.
    EXPECT_NEAR(form.Line1->X2(), 2265.27, 0.01);
    EXPECT_NEAR(form.Line1->Y1(), 683.26, 0.01);
    EXPECT_EQ(form.Line1->Y2(), form.Line1->Y1());
    EXPECT_EQ(form.Line1->BorderColor(), QColor(0, 0, 255));

    // The canvas image holds the globe without Line1, while grab() further down renders the widget
    // with the line over it. Comparing both at one point tells the two layers apart. This copy
    // also serves as the "before" image once the line has moved.
    const QImage globe = form.Picture3->Canvas().Image();
    // Canvas pixels start inside the border but grabbed pixels start at the widget's corner, hence
    // the shift by 2 in each grab() lookup.
    const QPoint inner(2, 2); // the border
    // 1935 / 15 is column 129, and 683.26 / 15 = 45.55 falls in row 45.
    const QPoint tropic(1935 / 15, static_cast<int>(std::floor(683.26 / 15))); // centre x, row 45
    EXPECT_EQ(globe.pixelColor(tropic), QColor(192, 192, 192)) << "the globe's own tropic";
    EXPECT_EQ(form.Picture3->grab().toImage().pixelColor(tropic + inner), QColor(0, 0, 255))
        << "Line1 above it";
    EXPECT_EQ(form.Picture3->childAt(tropic + inner), nullptr) << "no widget to swallow a click";

    form.ShowLatitude(0); // to the equator
    EXPECT_EQ(form.Picture3->Canvas().Image(), globe) << "the globe's image is untouched";
    const QImage shown = form.Picture3->grab().toImage();
    // The grey tropic is visible again where the line was, and the line now lies at row 540 / 15 =
    // 36, so nothing of the old position stays behind.
    EXPECT_EQ(shown.pixelColor(tropic + inner), QColor(192, 192, 192));
    EXPECT_EQ(shown.pixelColor(QPoint(1935 / 15, 540 / 15) + inner), QColor(0, 0, 255));
    EXPECT_EQ(Caption(*form.Label1), "Lat: 0.00\u00b0");
}

TEST_F(FormTest, TheDiagramShowsItsImageInsideTheBorderAndNoFocusFrame)
{
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    // The keystroke below only means something if the focus starts here, so the test stops
    // otherwise.
    ASSERT_EQ(QApplication::focusWidget(), form.Picture1);
    const QImage image = form.Picture1->Canvas().Image();
    const QImage shown = form.Picture1->grab().toImage();
    const int border = form.Picture1->BorderWidth();
    // The border is cut off and the format matched first, since QImage counts images of different
    // formats as unequal even when they look the same.
    EXPECT_EQ(
        shown.copy(border, border, image.width(), image.height()).convertToFormat(image.format()), image);
    QTest::keyClick(form.Picture1, Qt::Key_Tab);
    // Losing the focus must leave the canvas as it was, just as holding it did.
    EXPECT_EQ(form.Picture1->Canvas().Image(), image);
}

TEST_F(FormTest, TabWalksTheControlsInTheFormsOrder)
{
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    ASSERT_EQ(QApplication::focusWidget(), form.Picture1) << "the window opens with the focus on the diagram";

    // The focus widget is asked for again before each key, as each Tab moves it. The list begins
    // with the starting control, so n steps give n + 1 names.
    const auto walk = [](int steps) {
        std::vector<std::string> names { NameOf(QApplication::focusWidget()) };
        for (int i = 0; i < steps; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            names.push_back(NameOf(QApplication::focusWidget()));
        }
        return names;
    };
    // HScroll6 is disabled at start-up and is passed over.
    const std::vector<std::string> expected { "Picture1", "Picture3", "HScroll3", "HScroll2", "Command2",
        "Check3", "HScroll5", "HScroll4", "HScroll1", "Picture5", "VScroll1", "Picture6(8)", "Picture6(0)",
        "Picture6(13)", "Picture6(1)", "Picture6(2)", "Picture6(3)", "Picture6(4)", "Picture6(5)",
        "Picture6(6)", "Picture6(7)", "Picture6(9)", "HScroll7", "Picture1" };
    // 23 steps give the 24 names above. The last is Picture1 again, which shows that the order
    // closes into a ring.
    EXPECT_EQ(walk(23), expected);

    form.HScroll6->SetEnabled(true);
    form.Check3->setFocus();
    // Once enabled, HScroll6 takes its place between Check3 and HScroll5, so its spot in the order
    // was kept while it was disabled.
    EXPECT_EQ(walk(2), (std::vector<std::string> { "Check3", "HScroll6", "HScroll5" }));
}

TEST_F(FormTest, EveryEventRunsItsOwnHandler)
{
    // disconnect() answers whether that very connection was made; each is made once.
    EXPECT_TRUE(QObject::disconnect(form.HScroll1, &ScrollBar::Change, &form, &Form1::HScroll1_Change));
    // Only a connection from exactly this signal to exactly this member function matches. A
    // handler hooked up through a lambda or to another signal would give false.
    EXPECT_TRUE(QObject::disconnect(form.HScroll2, &ScrollBar::Change, &form, &Form1::HScroll2_Change));
    EXPECT_TRUE(QObject::disconnect(form.HScroll3, &ScrollBar::Change, &form, &Form1::HScroll3_Change));
    EXPECT_TRUE(QObject::disconnect(form.HScroll4, &ScrollBar::Change, &form, &Form1::HScroll4_Change));
    EXPECT_TRUE(QObject::disconnect(form.HScroll5, &ScrollBar::Change, &form, &Form1::HScroll5_Change));
    EXPECT_TRUE(QObject::disconnect(form.HScroll6, &ScrollBar::Change, &form, &Form1::HScroll6_Change));
    EXPECT_TRUE(QObject::disconnect(form.HScroll7, &ScrollBar::Change, &form, &Form1::HScroll7_Change));
    EXPECT_TRUE(QObject::disconnect(form.VScroll1, &ScrollBar::Change, &form, &Form1::VScroll1_Change));
    // The Shadow box runs its handler on every change of state, also one made by code.
    EXPECT_TRUE(QObject::disconnect(form.Check3, &QCheckBox::toggled, &form, &Form1::Check3_Click));
    // Unlike toggled, clicked needs a press or a call of click(); changing a button's state by
    // code does not raise it.
    EXPECT_TRUE(QObject::disconnect(form.Command2, &QPushButton::clicked, &form, &Form1::Command2_Click));
    EXPECT_TRUE(QObject::disconnect(form.CopPic, &QAction::triggered, &form, &Form1::CopPic_Click));
    EXPECT_TRUE(QObject::disconnect(form.CopTab, &QAction::triggered, &form, &Form1::CopTab_Click));
    EXPECT_TRUE(QObject::disconnect(form.MGlossary, &QAction::triggered, &form, &Form1::MGlossary_Click));
    EXPECT_TRUE(QObject::disconnect(form.MRefer, &QAction::triggered, &form, &Form1::MRefer_Click));
    EXPECT_TRUE(QObject::disconnect(form.Sobre, &QAction::triggered, &form, &Form1::Sobre_Click));
    EXPECT_TRUE(QObject::disconnect(form.Sair, &QAction::triggered, &form, &Form1::Sair_Click));
}

TEST_F(FormTest, TheShadowBoxReportsEveryChangeOfStateOnce)
{
    form.show();
    QSignalSpy toggled(form.Check3, &QCheckBox::toggled);
    form.Check3->setChecked(true); // by code
    form.Check3->setChecked(true); // no change
    EXPECT_EQ(toggled.size(), 1);
    // The point lies near the left edge at half height, over the box itself, because a click on
    // the empty part of a check box does not toggle it.
    QTest::mouseClick(form.Check3, Qt::LeftButton, {}, QPoint(6, form.Check3->height() / 2)); // by the user
    EXPECT_FALSE(form.Check3->isChecked());
    form.Check3->setFocus();
    QTest::keyClick(form.Check3, Qt::Key_Space);
    EXPECT_TRUE(form.Check3->isChecked());
    // One change by code, one by the mouse and one by the space bar make 3; the repeated
    // setChecked(true) adds none.
    EXPECT_EQ(toggled.size(), 3);
}

TEST_F(FormTest, TheMenusHaveTheirCaptionsAndALetterForEachEntry)
{
    const auto texts = [](const QList<QAction*>& actions) {
        std::vector<std::string> t;
        for (const QAction* a : actions)
            t.push_back(a->text().toStdString());
        return t;
    };
    // The letter after each ampersand is the one Alt reaches, H, C and X here. Letters have to
    // differ within one menu, but C may serve both in the bar and inside Copy.
    EXPECT_EQ(texts(form.menuBar()->actions()), (std::vector<std::string> { "&Help", "&Copy", "E&xit" }));
    EXPECT_EQ(
        texts(form.MHelp->actions()), (std::vector<std::string> { "&Glossary", "&References", "&About" }));
    EXPECT_EQ(texts(form.Mcop1->actions()), (std::vector<std::string> { "&Picture", "&Coordinates" }));
    EXPECT_EQ(form.Sair->menu(), nullptr) << "Exit acts itself";
}

TEST_F(FormTest, AltHOpensHelpAndAltXClosesTheWindow)
{
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(&form, Qt::Key_H, Qt::AltModifier);
    // The menu opens through the event loop, so the test waits for it, up to the limit in
    // patience, before sending it keys.
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.MHelp->isVisible(); }, test::patience));
    QTest::keyClick(form.MHelp, Qt::Key_Escape);
    QTest::keyClick(form.MHelp, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form.MHelp->isVisible(); }, test::patience))
        << "Escape closes the menu";
    // An open menu can take the activation from the window, and Alt+X works only in the active
    // one.
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(&form, Qt::Key_X, Qt::AltModifier);
    // Closing may only hide the window: form is a member of the fixture and is still read here and
    // destroyed afterwards.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form.isVisible(); }, test::patience))
        << "closed without a question";
}

TEST_F(FormTest, CopyPutsTheCoordinatesOrTheDiagramOnTheClipboard)
{
    form.CopTab->trigger();
    // The text is taken out before CopPic runs, because the picture replaces what the clipboard
    // holds.
    const QString text = QApplication::clipboard()->text();
    EXPECT_TRUE(text.startsWith("Orvanta 2.0 - Sun Coordinates\nLatitude = 23.45 S.  Day = Jun 22.  "
                                "Solar declination = 23.45\u00b0\n"))
        << text.toStdString();
    form.CopPic->trigger();
    EXPECT_EQ(QApplication::clipboard()->image().size(), form.Picture1->Canvas().Image().size());
}

TEST_F(FormTest, HelpEntriesShowTheirMessage)
{
    const auto entries = test::HelpEntries(form);
    for (const auto& e : entries) {
        QString shown;
        // trigger() does not return while the modal box is open, so the reply is queued beforehand
        // and runs in the box's own event loop. It notes the title and accepts the box, without
        // which the test would wait for a user.
        QTimer::singleShot(0, &form, [&] {
            if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                shown = box->windowTitle();
                box->accept();
            }
        });
        e.entry->trigger();
        // If no dialog was found, shown is still empty and differs from the title.
        EXPECT_EQ(shown.toStdString(), e.title);
    }
}

} // namespace

namespace {

TEST(FormPictures, ThePicturesAndTheIconComeFromTheResources)
{
    Form1 form(screen1024at15);
    // These are the sizes of the loaded pictures themselves, whatever size the controls have on
    // the form. A resource that failed to load would give an empty picture.
    EXPECT_EQ(form.Image1->Picture().size(), QSize(500, 750));
    EXPECT_EQ(form.Image2->Picture().size(), QSize(66, 29));
    EXPECT_EQ(form.Image3->Picture().size(), QSize(66, 29));
    EXPECT_EQ(form.Image2->geometry().size(), QSize(66, 29)) << "990 x 435 twips: the glyph's own size";
    // The icon may offer further sizes; only the small 32 and the large 256 are required.
    const QList<QSize> sizes = form.windowIcon().availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(32, 32)));
    EXPECT_TRUE(sizes.contains(QSize(256, 256)));
}

} // namespace
