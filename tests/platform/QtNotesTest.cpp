// SPDX-License-Identifier: GPL-3.0-or-later
// The one note of Qt's that the program leaves out, and every other message passed on as it came.
#include <QDebug>
#include <QLoggingCategory>
#include <QString>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/QtNotes.h"

namespace {

std::vector<std::string> heard; // what reached the handler beneath the program's

void Hear(QtMsgType, const QMessageLogContext&, const QString& message)
{
    heard.push_back(message.toStdString());
}

Q_LOGGING_CATEGORY(waylandNotes, "qt.qpa.wayland")

TEST(QtNotes, TheStaleRatioNoteOfAnUpdateAloneIsLeftOut)
{
    const QtMessageHandler tests = qInstallMessageHandler(Hear);
    orvanta::LeaveOutStaleRatioNotes();
    // As Qt 6.8's QPlatformWindow::deliverUpdateRequest writes it.
    qWarning() << "The cached device pixel ratio value was stale on window update. "
               << "Please file a QTBUG which explains how to reproduce.";
    qWarning() << "The cached device pixel ratio value was stale on window expose. "
               << "Please file a QTBUG which explains how to reproduce.";
    qWarning("QPainter::begin: Paint device returned engine == 0, type: 2");
    qCWarning(waylandNotes, "The cached device pixel ratio value was stale on window update.");
    qDebug("a debug message");
    qInstallMessageHandler(tests);
    EXPECT_EQ(heard,
        (std::vector<std::string> { "The cached device pixel ratio value was stale on window expose.  Please "
                                    "file a QTBUG which explains how to reproduce.",
            "QPainter::begin: Paint device returned engine == 0, type: 2",
            "The cached device pixel ratio value was stale on window update.", "a debug message" }));
}

} // namespace
