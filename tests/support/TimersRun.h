// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Running the events until every timer due within a time from now has fired, however slow the
// machine: Qt fires timers in the order they fall due, so once a timer due later than them has
// fired, they have too; what that timer posts comes after all that was posted before it. A test
// that would see that nothing more happens waits for this, never for a time to pass.
//
//   bar->click();                   // its repeat is due within 50 ms, if it repeats
//   ASSERT_TRUE(RunTimersDueWithin(300));

#include <QCoreApplication>
#include <QTest>
#include <QTimer>

namespace orvanta::test {

// False if the events stopped running (after 30 seconds).
inline bool RunTimersDueWithin(int milliseconds)
{
    bool ran = false;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, QCoreApplication::instance(), [&ran] {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [&ran] { ran = true; }, Qt::QueuedConnection);
    });
    return QTest::qWaitFor([&ran] { return ran; }, 30000);
}

} // namespace orvanta::test
