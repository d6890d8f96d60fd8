// SPDX-License-Identifier: GPL-3.0-or-later
// A Qt warning or critical message fails the test that is running, naming the message; debug
// messages and the offscreen platform's notes about its missing window features do not.
#include <QImage>
#include <QLoggingCategory>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "tests/support/QtMessages.h"

namespace {

Q_LOGGING_CATEGORY(drawingCategory, "orvanta.drawing")

// The failures that statement adds to the running test, caught instead of reported.
template <typename Statement> int FailuresOf(Statement statement)
{
    ::testing::TestPartResultArray results;
    {
        const ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        statement();
    }
    return results.size();
}

TEST(QtMessages, AWarningFailsTheTestAndNamesTheMessage)
{
    EXPECT_NONFATAL_FAILURE(qWarning("the pixmap is null"), "Qt warning: the pixmap is null");
    EXPECT_NONFATAL_FAILURE(qCritical("no such signal"), "Qt critical message: no such signal");
    EXPECT_NONFATAL_FAILURE(
        qCWarning(drawingCategory) << "a pen of width -1", "Qt warning [orvanta.drawing]: a pen of width -1");
}

TEST(QtMessages, TheToolkitsOwnWarningsFailToo)
{
    // A painter on a paint device that cannot be painted on, and a connection to a missing slot.
    EXPECT_NONFATAL_FAILURE(
        {
            QImage none;
            QPainter painter(&none);
        },
        "QPainter::begin");
    EXPECT_NONFATAL_FAILURE(
        {
            QTimer timer;
            QObject::connect(&timer, SIGNAL(timeout()), &timer, SLOT(noSuchSlot()));
        },
        "noSuchSlot");
}

TEST(QtMessages, DebugMessagesPass)
{
    EXPECT_EQ(FailuresOf([] { qDebug("drawn in 2 ms"); }), 0);
    EXPECT_EQ(FailuresOf([] { qInfo("drawn in 2 ms"); }), 0);
}

TEST(QtMessages, OnlyTheOffscreenPlatformsNotesOnItsWindowFeaturesPass)
{
    // A shown window with a minimum size makes the offscreen platform say it cannot pass size hints.
    EXPECT_EQ(FailuresOf([] {
        QWidget window;
        window.setMinimumSize(100, 80);
        window.show();
        window.raise();
    }),
        0);
    EXPECT_TRUE(orvanta::test::IsOffscreenLimitation("This plugin does not support raise()"));
    // Any other text, even from the same family, is a fault.
    EXPECT_NONFATAL_FAILURE(qWarning("This plugin does not support setting window masks"), "window masks");
    EXPECT_NONFATAL_FAILURE(qWarning("This plugin does not support raise() "), "raise");
}

} // namespace
