// SPDX-License-Identifier: GPL-3.0-or-later
// The program: one window, shown maximised.
#include <QApplication>
#include <QLoggingCategory>
#include <cstdio>

#include "export/SelectionGuard.h"
#include "platform/EndingQt.h"
#include "platform/QtNotes.h"
#include "platform/ScreenMetrics.h"
#include "platform/StartingQt.h"
#include "platform/Utf8Characters.h"
#include "window/Form1.h"

namespace {

constexpr const char* noDisplay = "orvanta: cannot open a display (no X11 or Wayland session is running)\n";

} // namespace

int main(int argc, char* argv[])
{
    // A scale below 1 would leave the panels empty and the picture blank, and one of no number no
    // window at all: those settings are held before Qt reads them (platform/StartingQt.h).
    orvanta::HoldScaleSettings();
    orvanta::LeaveOutStaleRatioNotes(); // a race of Qt 6.8's Wayland platform (platform/QtNotes.h)
    // Without a display Qt would abort with a page of plugin advice; say it in one line instead. A
    // platform the user chose, on the command line or in the environment, is Qt's to open.
    const bool chosen
        = !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || orvanta::PlatformOnCommandLine(argc, argv);
    if (!chosen) {
        const QByteArray platforms = orvanta::PlatformsToTry(
            orvanta::WaylandDisplayAnswers(qgetenv("WAYLAND_DISPLAY"), qgetenv("XDG_RUNTIME_DIR")),
            !qEnvironmentVariableIsEmpty("DISPLAY"));
        if (platforms.isEmpty()) {
            std::fputs(noDisplay, stderr);
            return 1;
        }
        qputenv("QT_QPA_PLATFORM", platforms); // displays that cannot be reached fall back quietly
        QLoggingCategory::setFilterRules("qt.qpa.*=false");
    }
    orvanta::ChooseUtf8Characters(); // a system with no locale set starts quietly too
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QString());
    if (!chosen && QApplication::platformName() == "minimal") {
        std::fputs(noDisplay, stderr);
        return 1;
    }
    // A ratio above those the window is drawn at, as Qt has computed it from every setting.
    if (const QByteArray beyond = orvanta::RatioOutOfReach(orvanta::PrimaryScreen().devicePixelRatio);
        !beyond.isEmpty()) {
        std::fputs(beyond.constData(), stderr);
        return 1;
    }
    // Another program's requests for several clipboard conversions at once (MULTIPLE) are answered by
    // the guard from one reading of their list: Qt's own answer corrupts memory when the list is odd.
    // As the event loop ends, the guard hands the clipboard to a clipboard manager while it still
    // answers, before the form and the application go (export/SelectionGuard.h).
    orvanta::SelectionGuard guard;
    // Wayland matches the window to its menu entry by this name (dist/org.example.orvanta.desktop).
    QGuiApplication::setDesktopFileName("org.example.orvanta");
    orvanta::WriteNumbersWithAPoint();

    orvanta::Form1 form;
    QApplication::setFont(form.font()); // the message boxes speak in the window's font
    form.showMaximized();
    // On Wayland without tearing Qt down, which can wait for ever there (platform/EndingQt.h).
    return orvanta::EndQt(QApplication::exec());
}
