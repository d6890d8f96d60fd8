// SPDX-License-Identifier: GPL-3.0-or-later
// The window on the screens people have (screens.json: 1366 x 768 and 1920 x 1080 at 96, 144 and
// 192 dots per inch, and 1024 x 768; all of them once more at Qt's scale factors 1.5 and 2): every
// control is reached with the Tab key and, once it has the focus, is seen on the screen; restored
// from maximised, the window keeps its frame inside the area the desktop leaves to windows.
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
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

constexpr const char* screenNames[] = { "1366x768 at 96 dpi", "1366x768 at 144 dpi", "1366x768 at 192 dpi",
    "1920x1080 at 96 dpi", "1920x1080 at 144 dpi", "1920x1080 at 192 dpi", "1024x768 at 96 dpi" };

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

// What the window shows of its controls, in its inner area's pixels: that area, less the bars
// along its edges that scroll it, on the screen. (Measured from the inner area, which is on the
// screen: Qt maps a point beyond the screen with the scale of the screen it falls on.)
QRect Showing(const Form1& form, const QScreen& screen)
{
    QRect shown = form.Inner->rect();
    for (const QScrollBar* bar : form.Inner->findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly)) {
        if (!bar->isVisible())
            continue;
        if (bar->orientation() == Qt::Vertical)
            shown.setRight(std::min(shown.right(), bar->x() - 1));
        else
            shown.setBottom(std::min(shown.bottom(), bar->y() - 1));
    }
    return shown & screen.geometry().translated(-form.Inner->mapToGlobal(QPoint(0, 0)));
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
    const QRect where(focus->mapTo(form.Inner, QPoint(0, 0)), focus->size());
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

// The window's own scroll bars: the directly owned bars of its inner area that are shown.
std::vector<QScrollBar*> WindowBars(const Form1& form)
{
    std::vector<QScrollBar*> bars;
    for (QScrollBar* bar : form.Inner->findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly))
        if (bar->isVisible())
            bars.push_back(bar);
    return bars;
}

bool SeenWhole(const Form1& form, const QScreen& screen, const QWidget& control)
{
    return Showing(form, screen).contains(QRect(control.mapTo(form.Inner, QPoint(0, 0)), control.size()));
}

// Turns of the mouse wheel that reach the window's inner area, as the window system hands it those
// that no control takes (over the diagram, or over the background).
void Wheel(Form1& form, int notches)
{
    const QPoint at(form.Inner->width() / 2, form.Inner->height() / 2);
    for (int i = 0; i < std::abs(notches); ++i) {
        QWheelEvent turn(at, form.Inner->mapToGlobal(at), QPoint(), QPoint(0, notches > 0 ? -120 : 120),
            Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(form.Inner, &turn);
    }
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

TEST(WindowBars, TheWheelAndTheBarReachTheLastRowAndTheTopAgain)
{
    QScreen* screen = ScreenNamed("1366x768 at 192 dpi");
    ASSERT_NE(screen, nullptr);
    Form1 form(ScreenOf(*screen));
    ShowOn(form, *screen);
    ASSERT_FALSE(SeenWhole(form, *screen, *form.Picture6[9])) << "the last row lies below the window";

    Wheel(form, 20);
    EXPECT_TRUE(SeenWhole(form, *screen, *form.Picture6[9])) << "the wheel scrolls down to the last row";
    EXPECT_TRUE(SeenWhole(form, *screen, *form.VScroll1)) << "and to the end of the table's bar";
    Wheel(form, -20);
    EXPECT_TRUE(SeenWhole(form, *screen, *form.Label1)) << "and up again";

    QScrollBar* down = nullptr;
    for (QScrollBar* bar : WindowBars(form))
        if (bar->orientation() == Qt::Vertical)
            down = bar;
    ASSERT_NE(down, nullptr);
    for (int click = 0; click < 40 && down->value() < down->maximum(); ++click)
        QTest::mouseClick(
            down, Qt::LeftButton, {}, QPoint(down->width() / 2, down->height() - down->width() - 2));
    EXPECT_EQ(down->value(), down->maximum()) << "a click in the trough pages down";
    EXPECT_TRUE(SeenWhole(form, *screen, *form.Picture6[9]));
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(form.Picture1)) << "the bars take no focus";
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
