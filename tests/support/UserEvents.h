// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a user can do to Form1, as real input: keys on the focused scroll bar, clicks on a bar's
// arrows and trough, a dragged thumb, a wheel notch, a click on the Shadow box or the Year button,
// and the two Copy commands chosen from the menu with the keyboard. RandomEvent picks one from a
// seeded generator, so that a sequence replays exactly; Perform sends it. Disabled bars are
// chosen too: their input must do nothing.

#include <QApplication>
#include <QCheckBox>
#include <QKeySequence>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTest>
#include <QWheelEvent>
#include <array>
#include <functional>
#include <random>
#include <string>

#include "tests/support/Waits.h"
#include "window/Form1.h"
#include "window/controls/ScrollBar.h"

namespace orvanta::test {

// The window's scroll bars, in a fixed order.
enum class Bar { Latitude, ViewAzimuth, ViewTilt, Month, Day, Hour, Zoom, Paging };
inline constexpr std::array<Bar, 8> allBars { Bar::Latitude, Bar::ViewAzimuth, Bar::ViewTilt, Bar::Month,
    Bar::Day, Bar::Hour, Bar::Zoom, Bar::Paging };

inline ScrollBar* BarOf(const Form1& form, Bar bar)
{
    const std::array<ScrollBar*, 8> bars { form.HScroll1, form.HScroll2, form.HScroll3, form.HScroll4,
        form.HScroll5, form.HScroll6, form.HScroll7, form.VScroll1 };
    return bars[static_cast<size_t>(bar)];
}

struct UserEvent {
    enum class Kind { Key, Click, Drag, Wheel, ShadowBox, YearButton, CopyPicture, CopyCoordinates };
    Kind kind = Kind::Key;
    Bar bar = Bar::Latitude; // the bar of a Key, Click, Drag or Wheel
    Qt::Key key = Qt::Key_Left; // Key
    QStyle::SubControl part = QStyle::SC_ScrollBarAddLine; // Click
    int amount = 0; // Drag: pixels along the bar, right or down positive; Wheel: notches away from the user

    bool OnBar() const
    {
        return kind == Kind::Key || kind == Kind::Click || kind == Kind::Drag || kind == Kind::Wheel;
    }
};

inline std::string Describe(const Form1& form, const UserEvent& e)
{
    std::string bar;
    if (e.OnBar()) {
        const ScrollBar* b = BarOf(form, e.bar);
        bar = b->objectName().toStdString() + (b->isEnabled() ? "" : " (disabled)") + ": ";
    }
    switch (e.kind) {
    case UserEvent::Kind::Key:
        return bar + "key " + QKeySequence(e.key).toString().toStdString();
    case UserEvent::Kind::Click: {
        const char* part = e.part == QStyle::SC_ScrollBarSubLine ? "left/top arrow"
            : e.part == QStyle::SC_ScrollBarAddLine              ? "right/bottom arrow"
            : e.part == QStyle::SC_ScrollBarSubPage              ? "trough before the thumb"
                                                                 : "trough after the thumb";
        return bar + "click on the " + part;
    }
    case UserEvent::Kind::Drag:
        return bar + "thumb dragged " + std::to_string(e.amount) + " px";
    case UserEvent::Kind::Wheel:
        return bar + "wheel " + std::to_string(e.amount) + " notch away from the user";
    case UserEvent::Kind::ShadowBox:
        return "click on the Shadow box";
    case UserEvent::Kind::YearButton:
        return "click on the Year button";
    case UserEvent::Kind::CopyPicture:
        return "Copy > Picture (Alt+C, P)";
    case UserEvent::Kind::CopyCoordinates:
        return "Copy > Coordinates (Alt+C, C)";
    }
    return "?";
}

// One event, drawn from rng: four in five act on a scroll bar, by key, click, drag or wheel.
inline UserEvent RandomEvent(std::mt19937_64& rng, const Form1& form)
{
    const auto pick
        = [&rng](int n) { return static_cast<int>(std::uniform_int_distribution<int>(0, n - 1)(rng)); };
    UserEvent e;
    const int what = pick(100);
    if (what >= 80) {
        e.kind = what < 87 ? UserEvent::Kind::ShadowBox
            : what < 92    ? UserEvent::Kind::YearButton
            : what < 96    ? UserEvent::Kind::CopyCoordinates
                           : UserEvent::Kind::CopyPicture;
        return e;
    }
    e.bar = allBars[pick(8)];
    const ScrollBar* bar = BarOf(form, e.bar);
    const int how = pick(100);
    if (how < 35) {
        static constexpr std::array<Qt::Key, 8> keys { Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down,
            Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End };
        e.kind = UserEvent::Kind::Key;
        e.key = keys[pick(8)];
    } else if (how < 75) {
        // A part that is there: the trough on one side of the thumb is empty at that end.
        static constexpr std::array<QStyle::SubControl, 4> parts { QStyle::SC_ScrollBarSubLine,
            QStyle::SC_ScrollBarAddLine, QStyle::SC_ScrollBarSubPage, QStyle::SC_ScrollBarAddPage };
        e.kind = UserEvent::Kind::Click;
        do
            e.part = parts[pick(4)];
        while (bar->PartRect(e.part).isEmpty());
    } else if (how < 92) {
        const QRect groove = bar->PartRect(QStyle::SC_ScrollBarGroove);
        const int length = bar->orientation() == Qt::Horizontal ? groove.width() : groove.height();
        e.kind = UserEvent::Kind::Drag;
        e.amount = pick(2 * length + 1) - length;
    } else {
        e.kind = UserEvent::Kind::Wheel;
        e.amount = pick(2) == 0 ? 1 : -1;
    }
    return e;
}

namespace detail {

inline void SendMouse(QWidget* to, QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
{
    QMouseEvent e(type, at, to->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(to, &e);
}

// Alt+C opens the Copy menu; the item's mnemonic chooses it. The offscreen platform leaves the
// closed menu the active window, where a desktop gives the activation back to the main window.
inline void ChooseFromCopyMenu(Form1& form, Qt::Key item)
{
    QTest::keyClick(&form, Qt::Key_C, Qt::AltModifier);
    if (QTest::qWaitFor([&] { return form.Mcop1->isVisible(); }, patience))
        QTest::keyClick(form.Mcop1, item);
    // A menu that did not open or close shows in what the clipboard holds afterwards.
    static_cast<void>(QTest::qWaitFor([&] { return !form.Mcop1->isVisible(); }, patience));
    QApplication::processEvents(); // the platform's own news of the closed menu first
    form.activateWindow();
    static_cast<void>(QTest::qWaitForWindowActive(&form));
}

} // namespace detail

// Sends e to the window. betweenMoves runs while a dragged thumb is held, before its release.
inline void Perform(Form1& form, const UserEvent& e, const std::function<void()>& betweenMoves = {})
{
    ScrollBar* bar = e.OnBar() ? BarOf(form, e.bar) : nullptr;
    switch (e.kind) {
    case UserEvent::Kind::Key:
        if (bar->isEnabled())
            bar->setFocus(
                Qt::TabFocusReason); // a disabled bar cannot take the focus: the key goes to it anyway
        QTest::keyClick(bar, e.key);
        break;
    case UserEvent::Kind::Click:
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->PartRect(e.part).center());
        break;
    case UserEvent::Kind::Drag: {
        const bool horizontal = bar->orientation() == Qt::Horizontal;
        const QPoint start = bar->PartRect(QStyle::SC_ScrollBarSlider).center();
        const QPoint end = start + (horizontal ? QPoint(e.amount, 0) : QPoint(0, e.amount));
        detail::SendMouse(bar, QEvent::MouseButtonPress, start, Qt::LeftButton);
        for (int step = 1; step <= 3; ++step)
            detail::SendMouse(bar, QEvent::MouseMove, start + (end - start) * step / 3, Qt::LeftButton);
        if (betweenMoves)
            betweenMoves();
        detail::SendMouse(bar, QEvent::MouseButtonRelease, end, Qt::NoButton);
        break;
    }
    case UserEvent::Kind::Wheel: {
        const QPointF at = QRectF(bar->rect()).center();
        QWheelEvent wheel(at, bar->mapToGlobal(at), QPoint(), QPoint(0, 120 * e.amount), Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(bar, &wheel);
        break;
    }
    case UserEvent::Kind::ShadowBox: {
        QStyleOptionButton option;
        option.initFrom(form.Check3);
        const QRect box
            = form.Check3->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, form.Check3);
        QTest::mouseClick(form.Check3, Qt::LeftButton, {}, box.center());
        break;
    }
    case UserEvent::Kind::YearButton:
        QTest::mouseClick(form.Command2, Qt::LeftButton);
        break;
    case UserEvent::Kind::CopyPicture:
        detail::ChooseFromCopyMenu(form, Qt::Key_P);
        break;
    case UserEvent::Kind::CopyCoordinates:
        detail::ChooseFromCopyMenu(form, Qt::Key_C);
        break;
    }
}

} // namespace orvanta::test
