// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the program settles with Qt as it starts: before its application object exists, read the
// way Qt reads its own settings, and the numbers' locale after.

#include <QByteArray>
#include <QString>

namespace orvanta {

// Qt's scale settings, held before the application object exists to the device pixel ratios the
// window is drawn at (1 to highestPixelRatio, platform/ScreenMetrics.h). A screen's ratio is
// the global factor times the screen's own: its factor from QT_SCREEN_SCALE_FACTORS, or else its
// dots per inch (QT_FONT_DPI, or the window system's) over 96. Each setting is read as Qt reads it,
// and one Qt would ignore is left as it stands:
//   QT_SCALE_FACTOR          a number ("1.5", " 2 ", "1e1", "nan", "Inf")
//   QT_SCREEN_SCALE_FACTORS  the screens' factors in order ("2", "1;2") or by name ("DP-1=2;HDMI-1=1"),
//                            each a number above 0
//   QT_FONT_DPI              a whole number above 0 ("144", "0x90")
// A factor below 1 counts as 1: Qt 6.4's widgets cannot paint below it (the panels stay empty and
// each control shows its top-left part at most; seen with Qt 6.4.2). A global factor that is no
// number (NaN) counts as none, as Qt counts a setting that is no number: taken, it makes every
// geometry nonsense (a screen -2147483648 pixels wide; seen with Qt 6.4.2 and 6.8.2). One above the
// highest ratio counts as the highest, and a screen's factor or dots per inch that would take its
// ratio above the highest are brought down to it, so that the window opens at the highest ratio it
// is drawn at. Qt reads them all in QHighDpiScaling::initHighDpiScaling, the same in Qt 6.4.2,
// 6.8.2 and 6.11.2. What would let this go: the factors below 1 with Qt 6.4, once the window is
// shown whole at ratios below 1 too; "nan" with a Qt that counts it as no number; the rest only if
// the window came to be drawn at every ratio.
QString HeldScaleFactor(const QString& setting); // "0.5" -> "1", "nan" -> "1", "1e10" -> "4"
QString HeldScreenScaleFactors(const QString& setting, double globalFactor); // "0.5;2" -> "1;2"
int HeldFontDpi(int dpi, double globalFactor); // 100000 -> 384 at a global factor of 1
// The global factor Qt takes from a QT_SCALE_FACTOR setting: 1 where it takes none.
double GlobalFactor(const QString& setting);

// Puts the held settings in the environment, where Qt reads them when the application is made.
void HoldScaleSettings();

// True when the command line names a platform as Qt reads it: "-platform" or "--platform" followed
// by the name, and not the argument of another of Qt's flags (as in "-qwindowtitle -platform").
// Qt takes neither "-platform=name" nor the flag with nothing after it.
bool PlatformOnCommandLine(int argc, const char* const argv[]);

// True when a Wayland compositor answers at the socket WAYLAND_DISPLAY names, found as the Wayland
// library finds it: the path itself when it is absolute, else that name in XDG_RUNTIME_DIR. It is
// asked for the answer to the protocol's first request, for a few seconds at most. A display named
// but not served (a session that ended, a shell started from one) counts as none, as Qt's Wayland
// platform would otherwise say that it failed before falling back; so does one that accepts and
// never answers (a stopped or wedged compositor), where Qt's platform would wait for ever.
bool WaylandDisplayAnswers(const QByteArray& display, const QByteArray& runtimeDir);

// The platforms for Qt to try when the user chose none: those of the displays the session offers,
// in the order Qt itself tries them (Wayland, then X11), then "minimal", which always starts and
// so tells that none of them could be reached. Empty when the session names no display.
QByteArray PlatformsToTry(bool waylandDisplay, bool x11Display);

// Numbers are written with a point in every language, by the C library and by Qt. Called once the
// application exists, since it sets the C library's locale from the environment.
void WriteNumbersWithAPoint();

} // namespace orvanta
