// SPDX-License-Identifier: GPL-3.0-or-later
// The window on the screens people have (screens.json: 1366 x 768 and 1920 x 1080 at 96, 144 and
// 192 dots per inch, 1024 x 768, and a screen too narrow for the panels, 320 x 240 at 192; all of
// them once more at Qt's scale factors 1.5 and 2): every control is reached with the Tab key and,
// once it has the focus, is seen on the screen; the window's contents scroll only where they need
// more room than it has, and the wheel over the table moves its rows; restored from maximised, the
// window keeps its frame inside the area the desktop leaves to windows.
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>
#include <cctype>
#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "FormFixture.h"
#include "tests/support/Waits.h"
#include "window/controls/PictureBox.h"
#include "window/controls/ScrollBar.h"

using namespace orvanta;
using namespace orvanta::test;

namespace {

constexpr const char* screenNames[]
    = { "1366x768 at 96 dpi", "1366x768 at 144 dpi", "1366x768 at 192 dpi", "1920x1080 at 96 dpi",
          "1920x1080 at 144 dpi", "1920x1080 at 192 dpi", "1024x768 at 96 dpi", "320x240 at 192 dpi" };

QScreen* ScreenNamed(const char* name)
{
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == QLatin1String(name))
            return screen;
    return nullptr;
}

// "1366x768At144Dpi" for "1366x768 at 144 dpi".
std::string TestName(const char* screen)
{
    std::string name;
    bool capital = false;
    for (const char* c = screen; *c; ++c) {
        if (*c == ' ') {
            capital = true;
            continue;
        }
        name += capital ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : *c;
        capital = false;
    }
    return name;
}

std::string Text(const QRect& r)
{
    return std::to_string(r.width()) + "x" + std::to_string(r.height()) + " at (" + std::to_string(r.x())
        + "," + std::to_string(r.y()) + ")";
}

// The window maximised on that screen, active, laid out for it.
void ShowOn(Form1& form, QScreen& screen)
{
    form.setScreen(&screen);
    form.move(screen.availableGeometry().topLeft());
    form.showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
}

// The part of the window that shows its inner area: the scroll area's viewport, which its bars
// leave where they are shown.
const QWidget& Viewport(const Form1& form)
{
    const auto* area = qobject_cast<const QScrollArea*>(form.centralWidget());
    return area ? *area->viewport() : *form.Inner;
}

// Where a control is, in the viewport's pixels.
QRect InViewport(const Form1& form, const QWidget& control)
{
    return { control.mapTo(&Viewport(form), QPoint(0, 0)), control.size() };
}

// What the window shows of its controls, in the viewport's pixels: the viewport, on the screen.
// (Measured from the viewport, which is on the screen: Qt maps a point beyond the screen with the
// scale of the screen it falls on.)
QRect Showing(const Form1& form, const QScreen& screen)
{
    const QWidget& viewport = Viewport(form);
    return viewport.rect() & screen.geometry().translated(-viewport.mapToGlobal(QPoint(0, 0)));
}

// Seen along one direction: wholly inside what is shown, or, when larger than that, filling it but
// for the layout's margin of 8 pixels at an edge (as at start-up, where a diagram larger than the
// window is shown from its top left, 8 pixels in).
bool Seen(int first, int last, int shownFirst, int shownLast)
{
    if (last - first <= shownLast - shownFirst)
        return first >= shownFirst && last <= shownLast;
    return first <= shownFirst + 8 && last >= shownLast - 8;
}

// The controls the keyboard can reach: enabled, shown, taking the focus by Tab.
std::set<const QWidget*> TabStops(const Form1& form)
{
    std::set<const QWidget*> stops;
    for (const QWidget* w : form.findChildren<QWidget*>())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(&form))
            stops.insert(w);
    return stops;
}

// The focused control, as it is on the screen, against what the window shows.
void ExpectSeen(const Form1& form, const QScreen& screen, const char* when)
{
    const QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr) << when;
    const QRect where = InViewport(form, *focus);
    const QRect shown = Showing(form, screen);
    EXPECT_TRUE(Seen(where.left(), where.right(), shown.left(), shown.right())
        && Seen(where.top(), where.bottom(), shown.top(), shown.bottom()))
        << NameOf(focus) << " is " << Text(where) << " while the window shows " << Text(shown) << ", "
        << when;
}

struct Settings {
    Integer zoom;
    bool shadow; // the shadow hour's bar is a Tab stop only while Shadow is on
};

class EveryTabStop : public ::testing::TestWithParam<std::tuple<const char*, Settings>> { };

TEST_P(EveryTabStop, IsSeenOnTheScreenOnceItHasTheFocus)
{
    const auto [name, settings] = GetParam();
    QScreen* screen = ScreenNamed(name);
    ASSERT_NE(screen, nullptr) << name << " is described in screens.json";
    Form1 form(ScreenOf(*screen));
    form.HScroll7->SetValue(settings.zoom);
    form.Check3->setChecked(settings.shadow);
    ShowOn(form, *screen);
    ASSERT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(form.Picture1));
    ExpectSeen(form, *screen, "at start-up");

    std::set<const QWidget*> reached { form.Picture1 };
    for (int step = 1; step <= 30; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (QApplication::focusWidget() == form.Picture1)
            break;
        ExpectSeen(form, *screen, ("Tab " + std::to_string(step)).c_str());
        reached.insert(QApplication::focusWidget());
    }
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(form.Picture1)) << "Tab comes round again";
    ExpectSeen(form, *screen, "back to the first");
    EXPECT_EQ(reached, TabStops(form)) << "every control the keyboard can reach, and nothing else";
    EXPECT_EQ(reached.size(), settings.shadow ? 24u : 23u);
}

INSTANTIATE_TEST_SUITE_P(Screens, EveryTabStop,
    ::testing::Combine(
        ::testing::ValuesIn(screenNames), ::testing::Values(Settings { 1, false }, Settings { 5, true })),
    [](const auto& test) {
        const Settings& s = std::get<1>(test.param);
        return TestName(std::get<0>(test.param)) + "Zoom" + std::to_string(s.zoom)
            + (s.shadow ? "Shadow" : "");
    });

// The window's own scroll bars: those of the scroll area round its inner area that are shown.
std::vector<QScrollBar*> WindowBars(const Form1& form)
{
    std::vector<QScrollBar*> bars;
    if (const auto* area = qobject_cast<const QScrollArea*>(form.centralWidget()))
        for (QScrollBar* bar : { area->horizontalScrollBar(), area->verticalScrollBar() })
            if (bar->isVisible())
                bars.push_back(bar);
    return bars;
}

QScrollBar* WindowBar(const Form1& form, Qt::Orientation orientation)
{
    for (QScrollBar* bar : WindowBars(form))
        if (bar->orientation() == orientation)
            return bar;
    return nullptr;
}

bool SeenWhole(const Form1& form, const QScreen& screen, const QWidget& control)
{
    return Showing(form, screen).contains(InViewport(form, control));
}

// Notches of the mouse wheel turned with the pointer over a point of the window (in the window's
// pixels), towards the user where positive, as the window system hands them to it: the window
// finds the widget beneath the pointer, and a turn that widget does not take goes to the widget
// beneath it.
void Wheel(Form1& form, QPoint at, int notches)
{
    for (int i = 0; i < std::abs(notches); ++i) {
        QWheelEvent turn(at, form.mapToGlobal(at), QPoint(), QPoint(0, notches > 0 ? -120 : 120),
            Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        // As from the window system, not from the program (sendEvent would make it the program's),
        // the way QTest hands a window its keys.
        QSpontaneKeyEvent::setSpontaneous(&turn);
        qApp->notify(form.windowHandle(), &turn);
    }
}

// The same, over the diagram's left part, level with the middle of the viewport: over the diagram
// or, below it, over the background, neither of which takes the wheel.
void WheelOverTheBackground(Form1& form, int notches)
{
    const QWidget& viewport = Viewport(form);
    const QPoint at(form.Picture1->mapTo(&form, QPoint(form.Picture1->width() / 4, 0)).x(),
        viewport.mapTo(&form, viewport.rect().center()).y());
    Wheel(form, at, notches);
}

TEST(WindowBars, AppearOnlyWhereTheControlsNeedMoreRoomThanTheWindowHas)
{
    for (const char* name : { "1920x1080 at 96 dpi", "1920x1080 at 144 dpi", "1366x768 at 96 dpi" }) {
        QScreen* screen = ScreenNamed(name);
        ASSERT_NE(screen, nullptr) << name;
        Form1 form(ScreenOf(*screen));
        ShowOn(form, *screen);
        EXPECT_EQ(WindowBars(form).size(), 0u) << name;
        // As laid out: the panels 8 pixels from the screen's right edge and top, 2655 twips (177
        // pixels) wide; the diagram 8 pixels from the left.
        EXPECT_EQ(form.Picture3->pos(), QPoint(screen->geometry().width() - 8 - 177, 8)) << name;
        EXPECT_EQ(form.Picture5->x(), form.Picture3->x()) << name;
        EXPECT_EQ(form.Picture1->x(), 8) << name;
    }
}

// At 1366 x 768 and 192 dots per inch the contents need a bar down the window's right edge, wider
// than the 8 pixels the panels keep from the right edge and no wider than those and the diagram's
// 8 from the left together: they slide into the margin before them instead of taking a second bar.
TEST(WindowBars, ContentsThatFitAcrossButForTheirMarginSlideIntoIt)
{
    QScreen* screen = ScreenNamed("1366x768 at 192 dpi");
    ASSERT_NE(screen, nullptr);
    Form1 form(ScreenOf(*screen));
    ShowOn(form, *screen);
    ASSERT_NE(WindowBar(form, Qt::Vertical), nullptr);
    EXPECT_EQ(WindowBar(form, Qt::Horizontal), nullptr);
    const QRect shown = Showing(form, *screen);
    const QRect panel = InViewport(form, *form.Picture3);
    EXPECT_EQ(panel.right(), shown.right()) << "the panels against the bar";
    EXPECT_GE(InViewport(form, *form.Picture1).left(), shown.left()) << "and the diagram whole";
}

TEST(WindowBars, TheWheelAndTheBarReachTheLastRowAndTheTopAgain)
{
    QScreen* screen = ScreenNamed("1366x768 at 192 dpi");
    ASSERT_NE(screen, nullptr);
    Form1 form(ScreenOf(*screen));
    ShowOn(form, *screen);
    ASSERT_FALSE(SeenWhole(form, *screen, *form.Picture6[9])) << "the last row lies below the window";

    WheelOverTheBackground(form, 20);
    EXPECT_TRUE(SeenWhole(form, *screen, *form.Picture6[9])) << "the wheel scrolls down to the last row";
    EXPECT_TRUE(SeenWhole(form, *screen, *form.VScroll1)) << "and to the end of the table's bar";
    WheelOverTheBackground(form, -20);
    EXPECT_TRUE(SeenWhole(form, *screen, *form.Label1)) << "and up again";

    QScrollBar* down = WindowBar(form, Qt::Vertical);
    ASSERT_NE(down, nullptr);
    for (int click = 0; click < 40 && down->value() < down->maximum(); ++click)
        QTest::mouseClick(
            down, Qt::LeftButton, {}, QPoint(down->width() / 2, down->height() - down->width() - 2));
    EXPECT_EQ(down->value(), down->maximum()) << "a click in the trough pages down";
    EXPECT_TRUE(SeenWhole(form, *screen, *form.Picture6[9]));
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(form.Picture1)) << "the bars take no focus";
}

// The wheel over the table, once the window's contents scroll, moves the table's rows as it does
// over the table's own bar, and leaves the contents where they are: over a cell, between two cells
// of a row, over a heading, and over the bar itself.
TEST(WindowBars, TheWheelOverTheTableMovesItsRowsAsOverItsOwnBar)
{
    QScreen* screen = ScreenNamed("1366x768 at 192 dpi");
    ASSERT_NE(screen, nullptr);
    Form1 form(ScreenOf(*screen));
    ShowOn(form, *screen);
    form.Picture5->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(SeenWhole(form, *screen, *form.Picture5)) << "the table, brought into view with the focus";
    const QScrollBar* down = WindowBar(form, Qt::Vertical);
    ASSERT_NE(down, nullptr) << "the window's contents scroll";
    ASSERT_TRUE(form.VScroll1->isEnabled()) << "the day has more samples than the table shows";
    const int scrolled = down->value();

    const QLabel* cell = form.Label12[3];
    const struct {
        const char* what;
        const QWidget* over;
        QPoint at; // in that widget's pixels
    } places[] = {
        { "a cell", cell, cell->rect().center() },
        { "between two cells", form.Picture6[3], QPoint(cell->x() - 2, cell->height() / 2) },
        { "a heading", form.Label9[1], form.Label9[1]->rect().center() },
        { "the table's bar", form.VScroll1, form.VScroll1->rect().center() },
    };
    for (const auto& place : places) {
        const QPoint at = place.over->mapTo(&form, place.at);
        ASSERT_EQ(form.childAt(at), place.over) << place.what;
        const Integer row = form.VScroll1->Value();
        Wheel(form, at, 1);
        EXPECT_EQ(form.VScroll1->Value(), row + 1) << "a notch towards the user over " << place.what;
        Wheel(form, at, -1);
        EXPECT_EQ(form.VScroll1->Value(), row) << "and one back over " << place.what;
        EXPECT_EQ(down->value(), scrolled)
            << "the window's contents stay where they are, over " << place.what;
    }

    // A day with no more samples than the table shows (Dec 22 at 65° N) leaves its bar nothing to
    // move: the wheel over a cell then scrolls the window's contents, as over any other panel.
    form.HScroll1->SetValue(6500);
    form.HScroll4->SetValue(12);
    ASSERT_FALSE(form.VScroll1->isEnabled());
    const int notch = down->value() < down->maximum() ? 1 : -1;
    Wheel(form, cell->mapTo(&form, cell->rect().center()), notch);
    EXPECT_NE(down->value(), scrolled);
}

// The window's bars are heard as the toolkit's own, by their number and range, and a value a reader
// sets lands on the bar, clamped to its ends; NaN changes nothing.
TEST(WindowBars, AReaderHearsAndSetsThemAsTheToolkitsOwn)
{
    QScreen* screen = ScreenNamed("1366x768 at 192 dpi");
    ASSERT_NE(screen, nullptr);
    Form1 form(ScreenOf(*screen));
    ShowOn(form, *screen);
    ASSERT_FALSE(WindowBars(form).empty());
    for (QScrollBar* bar : WindowBars(form)) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(bar);
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->role(), QAccessible::ScrollBar);
        QAccessibleValueInterface* value = face->valueInterface();
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->minimumValue().toInt(), bar->minimum());
        EXPECT_EQ(value->maximumValue().toInt(), bar->maximum());
        EXPECT_EQ(value->minimumStepSize().toInt(), bar->singleStep());
        value->setCurrentValue(bar->maximum() + 1000.0);
        EXPECT_EQ(bar->value(), bar->maximum());
        EXPECT_EQ(face->text(QAccessible::Value), QString::number(bar->maximum()));
        value->setCurrentValue(std::nan(""));
        EXPECT_EQ(bar->value(), bar->maximum());
        value->setCurrentValue(-1000.0);
        EXPECT_EQ(value->currentValue().toInt(), bar->minimum());
    }
}

// Every interface under face, depth first, face first.
void Walk(QAccessibleInterface* face, std::vector<QAccessibleInterface*>& all)
{
    all.push_back(face);
    for (int i = 0; i < face->childCount(); ++i)
        Walk(face->child(i), all);
}

// With the contents scrolled, a reader finds the window's bars in the window, each object beneath
// the one that lists it, and every control shown where it is shown (on the offscreen platform a
// control's extents are its place on the screen in Qt's pixels).
TEST(WindowBars, AReaderFindsThemInTheWindowAndEachControlWhereTheContentsHaveScrolledIt)
{
    QScreen* screen = ScreenNamed("1366x768 at 192 dpi");
    ASSERT_NE(screen, nullptr);
    Form1 form(ScreenOf(*screen));
    ShowOn(form, *screen);
    WheelOverTheBackground(form, 3);
    const QScrollBar* down = WindowBar(form, Qt::Vertical);
    ASSERT_NE(down, nullptr);
    ASSERT_GT(down->value(), 0) << "the contents have scrolled";

    std::vector<QAccessibleInterface*> all;
    Walk(QAccessible::queryAccessibleInterface(&form), all);
    std::set<const QObject*> found;
    for (QAccessibleInterface* face : all) {
        found.insert(face->object());
        for (int i = 0; i < face->childCount(); ++i)
            EXPECT_EQ(face->child(i)->parent(), face) << NameOf(face->child(i)->object());
        const auto* widget = qobject_cast<const QWidget*>(face->object());
        if (widget && widget->isVisible() && widget->window() == &form) {
            EXPECT_EQ(face->rect(), QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()))
                << NameOf(widget);
        }
    }
    for (const QScrollBar* bar : WindowBars(form))
        EXPECT_TRUE(found.count(bar)) << "a shown bar of the window, found from the window";
    EXPECT_TRUE(found.count(form.HScroll1) && found.count(form.Picture6[9]));
}

class RestoredWindow : public ::testing::TestWithParam<const char*> { };

TEST_P(RestoredWindow, KeepsItsFrameInsideTheAreaLeftToWindows)
{
    QScreen* screen = ScreenNamed(GetParam());
    ASSERT_NE(screen, nullptr) << GetParam() << " is described in screens.json";
    Form1 form(ScreenOf(*screen));
    ShowOn(form, *screen);
    Resizes resizes(form);
    form.showNormal();
    ASSERT_TRUE(QTest::qWaitFor([&] { return resizes.count > 0; })) << "restored to its own size";
    const QRect area = screen->availableGeometry();
    // Fitted once the window system has told the window its new size and frame.
    EXPECT_TRUE(QTest::qWaitFor([&] { return area.contains(form.frameGeometry()); }, test::patience))
        << "the frame is " << Text(form.frameGeometry()) << ", the area " << Text(area);
    // As large as the area; at a fractional device pixel ratio, where logical pixels round either
    // way, up to a pixel short on each side.
    const qreal ratio = form.devicePixelRatioF();
    const int slack = ratio == std::floor(ratio) ? 0 : 2;
    const QRect frame = form.frameGeometry();
    EXPECT_GE(frame.width(), area.width() - slack) << Text(frame) << " in " << Text(area);
    EXPECT_GE(frame.height(), area.height() - slack) << Text(frame) << " in " << Text(area);
}

INSTANTIATE_TEST_SUITE_P(Screens, RestoredWindow, ::testing::ValuesIn(screenNames),
    [](const auto& test) { return TestName(test.param); });

} // namespace
