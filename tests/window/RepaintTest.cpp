// SPDX-License-Identifier: GPL-3.0-or-later
// The window repaints only what changed, and what it leaves on the screen is always exactly what a
// full repaint would draw: after each action, the screen (the window's backing store) equals a
// fresh rendering of the whole window.
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include "window/Form1.h"
#include "window/controls/PictureBox.h"
#include "window/controls/ScrollBar.h"

namespace orvanta {
namespace {

// Reads back pixels already painted, without asking any widget to paint, so an area that a partial
// repaint missed still shows its old content here.
QImage OnScreen(QWidget& window)
{
    // QImage equality also compares the pixel format, so both helpers convert to the same one.
    return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// grab() runs the paint code of the window and its children into a new pixmap, so the result owes
// nothing to what earlier repaints left on the screen.
QImage Rendered(QWidget& window) { return window.grab().toImage().convertToFormat(QImage::Format_RGB32); }

TEST(Repaint, TheScreenIsAlwaysAFullRepaint)
{
    Form1 form { Screen { 1024, 768, 96, 96 } };
    form.show();
    QApplication::processEvents();
    // Stops here if the platform yields no screen image, which would otherwise look like a repaint
    // error.
    ASSERT_FALSE(OnScreen(form).isNull());
    EXPECT_TRUE(OnScreen(form) == Rendered(form)) << "after start-up";
    struct Action {
        const char* what;
        std::function<void()> act;
    };
    // The order matters, as each action starts from the state the last one left: day 31 needs
    // July, and June then cuts it to 30. The lambdas run only in the loop below, so focusWidget()
    // is looked up at its turn.
    const Action actions[] = {
        { "the month to July", [&] { form.HScroll4->SetValue(7); } },
        { "the day to the 31st", [&] { form.HScroll5->SetValue(31); } },
        { "the month to June (the day drops to 30)", [&] { form.HScroll4->SetValue(6); } },
        { "the view round", [&] { form.HScroll2->SetValue(40); } },
        { "the focus to the view bar", [&] { form.HScroll2->setFocus(); } },
        { "shadow on", [&] { form.Check3->setChecked(true); } },
        { "the hour", [&] { form.HScroll6->SetValue(15); } },
        { "the latitude", [&] { form.HScroll1->SetValue(4500); } },
        { "the year view", [&] { form.Command2->click(); } },
        { "the year view again", [&] { form.Command2->click(); } },
        { "zoom 3", [&] { form.HScroll7->SetValue(3); } },
        { "the table's second page", [&] { form.VScroll1->SetValue(2); } },
        { "the focus to the diagram", [&] { form.Picture1->setFocus(); } },
        { "the tilt", [&] { form.HScroll3->SetValue(18); } },
        { "a polar latitude", [&] { form.HScroll1->SetValue(6500); } },
        { "a month with a short table", [&] { form.HScroll4->SetValue(12); } },
        { "the table's bar enabled again", [&] { form.HScroll1->SetValue(0); } },
        { "the focus on along the tab order",
            [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); } },
        { "the focused bar stepped by a key",
            [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right); } },
        { "the month stepped by a key",
            [&] {
                form.HScroll4->setFocus();
                QTest::keyClick(form.HScroll4, Qt::Key_Right);
            } },
    };
    for (const Action& a : actions) {
        a.act();
        // Updates are only queued until events are processed; without this the screen would still
        // hold the previous picture.
        QApplication::processEvents();
        // A mismatch does not end the loop, and stale pixels can stay for later actions, so look
        // at the first failure first.
        EXPECT_TRUE(OnScreen(form) == Rendered(form)) << "after " << a.what;
    }
}

} // namespace
} // namespace orvanta
