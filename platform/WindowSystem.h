// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which window system the program runs on, asked in one place by everything it does on one alone:
// on X11 the clipboard's guard (export/SelectionGuard.h), the restored window's frame
// (platform/WindowFrame.h) and the extents screen readers are told (window/access/Extents.h); on
// Wayland its end (platform/EndingQt.h).
//
//   if (xcb_connection_t* connection = X11Connection()) ...   // on X11 alone

#include <QPoint>
#include <optional>

class QWidget;
struct xcb_connection_t;

namespace orvanta {

// Qt's connection to the X server where the application runs on Qt's X11 platform (xcb); none on
// every other. Qt's offscreen platform offers the X11 interface too, without a connection, and only
// the X11 platform hands its events to a native event filter.
xcb_connection_t* X11Connection();

// True where the application runs on Qt's Wayland platform.
bool OnWayland();

// Where the X server has a window's top-left corner, in the screen's pixels: Qt keeps a window's
// place in whole logical pixels, as QWindow's geometry is in every Qt 6 (seen with Qt 6.4.2: at
// ratio 2 a window at x 137 is kept at 69, which is 138). None off X11 or where the server cannot
// tell (no X11 window yet, a window on another X screen than the first).
std::optional<QPoint> PlaceOnTheXScreen(const QWidget& window);

} // namespace orvanta
