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

// The window system's own settings (Xft.dpi, its settings daemon's Xft/DPI) reach Qt only as it
// starts, past every setting the program holds: a screen's ratio may then lie beyond those the
// window is drawn at (100000 dots per inch leave a screen two logical pixels wide).
bool RatioOutOfReach()
{
    const double ratio = orvanta::PrimaryScreen().devicePixelRatio;
    if (!(ratio > orvanta::highestPixelRatio))
        return false;
    std::fprintf(stderr,
        "orvanta: cannot open a window at the screen's device pixel ratio of %s (%s at most)\n",
        QByteArray::number(ratio, 'g', 6).constData(),
        QByteArray::number(orvanta::highestPixelRatio).constData());
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    // A scale below 1 would leave the panels empty and the picture blank, and one of no number or
    // beyond all screens no window at all or a picture too large to draw: the settings are held to
    // the ratios the window is drawn at before Qt reads them.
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
    if (RatioOutOfReach())
        return 1;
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
