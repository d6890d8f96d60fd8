// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QtNotes.h"

#include <QString>
#include <QtGlobal>
#include <cstring>

namespace orvanta {

namespace {

QtMessageHandler passOn = nullptr; // the handler before (Qt gives its own where none was installed)

void LeaveOut(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const bool staleRatio = type == QtWarningMsg && context.category
        && std::strcmp(context.category, "default") == 0
        && message.startsWith(
            QLatin1String("The cached device pixel ratio value was stale on window update."));
    if (!staleRatio && passOn)
        passOn(type, context, message);
}

} // namespace

void LeaveOutStaleRatioNotes()
{
    static const bool installed = [] {
        passOn = qInstallMessageHandler(LeaveOut);
        return true;
    }();
    (void)installed;
}

} // namespace orvanta
