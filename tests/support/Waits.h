// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the tests wait: for the event they need, never for a time to pass. A wait for something to
// happen allows a busy machine patience before it fails; it never ends in success because a time
// has passed. To see that nothing more happens, a test runs the events until every timer due
// within a time from now has fired, however slow the machine: Qt fires timers in the order they
// fall due, so once a timer due later than them has fired, they have too, and what it posts comes
// after all that was posted before it.
//
//   ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }, test::patience));
//   bar->click();                               // its repeat is due within 50 ms, if it repeats
//   ASSERT_TRUE(test::RunTimersDueWithin(300)); // then nothing more came of the click

#include <QCoreApplication>
#include <QTest>
#include <QTimer>

namespace orvanta::test {

inline constexpr int patience = 30000; // milliseconds

// False if the events stopped running.
inline bool RunTimersDueWithin(int milliseconds)
{
    bool ran = false;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, QCoreApplication::instance(), [&ran] {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [&ran] { ran = true; }, Qt::QueuedConnection);
    });
    return QTest::qWaitFor([&ran] { return ran; }, patience);
}

} // namespace orvanta::test
