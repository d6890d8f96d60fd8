// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/QtMessages.h"

#include <QGuiApplication>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <utility>

namespace orvanta::test {

namespace {

std::function<void(const std::string&)>& Fault()
{
    static std::function<void(const std::string&)> fault;
    return fault;
}

QtMessageHandler passOn = nullptr; // Qt's own handler, for debug and info messages

const char* KindOf(QtMsgType type)
{
    switch (type) {
    case QtWarningMsg:
        return "Qt warning";
    case QtCriticalMsg:
        return "Qt critical message";
    case QtFatalMsg:
        return "Qt fatal message";
    default:
        return "Qt message";
    }
}

void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtDebugMsg || type == QtInfoMsg) {
        if (passOn)
            passOn(type, context, message);
        return;
    }
    if (IsOffscreenLimitation(message))
        return;
    std::string what = KindOf(type);
    if (context.category && std::string_view(context.category) != "default")
        what.append(" [").append(context.category).append("]");
    what.append(": ").append(message.toStdString());
    Fault()(what);
    // After a fatal message Qt aborts the process as soon as this returns.
}

} // namespace

bool IsOffscreenLimitation(const QString& message)
{
    // Exactly the notes that a shown window, a message box and a menu raise on offscreen.
    static constexpr std::array<std::string_view, 3> notes {
        "This plugin does not support propagateSizeHints()",
        "This plugin does not support raise()",
        "This plugin does not support grabbing the keyboard",
    };
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        return false;
    for (std::string_view note : notes) {
        if (message == QLatin1String(note.data(), static_cast<qsizetype>(note.size())))
            return true;
    }
    return false;
}

void TakeQtMessages(std::function<void(const std::string& what)> fault)
{
    Fault() = std::move(fault);
    QtMessageHandler previous = qInstallMessageHandler(Handle);
    if (previous != Handle)
        passOn = previous;
}

PrivateRuntimeDir::PrivateRuntimeDir()
{
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return;
    std::error_code noTemp;
    std::string pattern = (std::filesystem::temp_directory_path(noTemp) / "orvanta-runtime-XXXXXX").string();
    if (!mkdtemp(pattern.data())) // owned by this user, mode 0700, as Qt wants it
        return; // Qt then warns, and the tests say so
    made = pattern;
    qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(made));
}

PrivateRuntimeDir::~PrivateRuntimeDir()
{
    if (made.empty())
        return;
    std::error_code ignored;
    std::filesystem::remove_all(made, ignored);
}

} // namespace orvanta::test
