// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A note that Qt writes of a race of its own, which the program leaves out.
//
// Qt 6.8's Wayland platform tells a window of a new device pixel ratio (a fractional scale, as a
// window or a menu first maps, or a new scale of its output) through the window system's queue, and
// asks for the window's repaint at the new ratio with a posted event; the event loop serves posted
// events first. QtGui then finds the ratio it keeps for the window stale as it delivers the repaint,
// takes the new one, paints at it and writes "The cached device pixel ratio value was stale on window
// update. Please file a QTBUG which explains how to reproduce." (qtwayland's
// QWaylandWindow::setScale, QPlatformWindow::deliverUpdateRequest). A bare Qt 6.8.2 window on sway
// 1.10 at a scale of 1.25 writes it in about one start in three; the window is painted right all
// the same. Qt 6.4.2 keeps no such check and writes nothing; 6.11.2's QtGui checks and writes the
// same. The program leaves out that note alone, and passes every other message on; the workaround
// goes once qtwayland tells a window of its ratio before it asks for the repaint.
//
//   orvanta::LeaveOutStaleRatioNotes();   // once, before the application is made
//   QApplication app(argc, argv);

namespace orvanta {

void LeaveOutStaleRatioNotes();

} // namespace orvanta
