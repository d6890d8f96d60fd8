// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the program settles with Qt as it starts: before its application object exists, read the
// way Qt reads its own settings, and the numbers' locale after.

#include <QByteArray>

namespace orvanta {

// True when a QT_SCALE_FACTOR setting asks for a factor below 1. Qt's widgets cannot paint at a
// device pixel ratio below 1 (their painters never scale below it: the panels stay empty and each
// control shows its top-left part at most), so the program starts at 1 instead.
bool ScaleFactorBelowOne(const QByteArray& setting);

// True when the command line names a platform as Qt reads it: "-platform" or "--platform" followed
// by the name, and not the argument of another of Qt's flags (as in "-qwindowtitle -platform").
// Qt takes neither "-platform=name" nor the flag with nothing after it.
bool PlatformOnCommandLine(int argc, const char* const argv[]);

// True when a Wayland compositor answers at the socket WAYLAND_DISPLAY names, found as the Wayland
// library finds it: the path itself when it is absolute, else that name in XDG_RUNTIME_DIR. A
// display named but not served (a session that ended, a shell started from one) counts as none,
// as Qt's Wayland platform would otherwise say that it failed before falling back.
bool WaylandDisplayAnswers(const QByteArray& display, const QByteArray& runtimeDir);

// The platforms for Qt to try when the user chose none: those of the displays the session offers,
// in the order Qt itself tries them (Wayland, then X11), then "minimal", which always starts and
// so tells that none of them could be reached. Empty when the session names no display.
QByteArray PlatformsToTry(bool waylandDisplay, bool x11Display);

// Numbers are written with a point in every language, by the C library and by Qt. Called once the
// application exists, since it sets the C library's locale from the environment.
void WriteNumbersWithAPoint();

} // namespace orvanta
