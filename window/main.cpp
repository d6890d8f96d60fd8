// SPDX-License-Identifier: GPL-3.0-or-later
// The program: one window, shown maximised.
#include <QApplication>
#include <QLoggingCategory>
#include <cstdio>

#include "export/SelectionGuard.h"
#include "window/Form1.h"
#include "window/StartingQt.h"
#include "window/controls/Utf8Characters.h"

namespace {

constexpr const char* noDisplay = "orvanta: cannot open a display (no X11 or Wayland session is running)\n";

} // namespace

int main(int argc, char* argv[])
{
    // A scale factor below 1 would leave the panels empty and the diagram cropped: start at 1.
    if (orvanta::ScaleFactorBelowOne(qgetenv("QT_SCALE_FACTOR")))
        qputenv("QT_SCALE_FACTOR", "1");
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
    // Another program's requests for several clipboard conversions at once (MULTIPLE) are answered by
    // the guard from one reading of their list: Qt's own answer corrupts memory when the list is odd.
    orvanta::SelectionGuard guard;
    // Wayland matches the window to its menu entry by this name (dist/org.example.orvanta.desktop).
    QGuiApplication::setDesktopFileName("org.example.orvanta");
    orvanta::WriteNumbersWithAPoint();

    orvanta::Form1 form;
    QApplication::setFont(form.font()); // the message boxes speak in the window's font
    form.showMaximized();
    return app.exec();
}
