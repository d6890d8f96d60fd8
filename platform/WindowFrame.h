// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window restored from maximised (or full-screen) keeps its frame, title bar and borders
// included, inside the area the desktop leaves to windows on its screen: a frame larger than that
// area is made that area, whenever the restored window's size, its place or its frame changes,
// until it is maximised again. A window moved partly off the screen is left where it is: only a
// frame too large for the area is fitted. A window never maximised is left as it was made.
//
// Two faults of Qt's X11 platform stand in the way, both seen under openbox:
// - No event when the frame's size changes. A window manager tells a frame's size in the window's
//   _NET_FRAME_EXTENTS, and may tell it only after it has given the window its new size and place
//   (openbox does, after un-maximising). Qt's QXcbWindow::handlePropertyNotifyEvent then only marks
//   its frame margins stale: the window is sent no event, and QWidget::frameGeometry keeps the old
//   frame until the window is next moved or resized. Seen with Qt 6.4.2 and 6.8.2; 6.11.2's code is
//   the same. So the program watches the property itself, in the X server's events, and reads the
//   frame from the window's handle (QWindow::frameGeometry), which asks the server again.
// - Two state changes told at once carry one old state. QWindowSystemInterface's
//   handleWindowStateChanged takes the old state from the window as it queues a change, so of a
//   maximise and a restore queued together (openbox framing a window restored before it was
//   framed) both say they come from the state before the first, and the restore looks like none.
//   Seen with Qt 6.4.2; 6.8.2's and 6.11.2's code is the same. So the state left is the one the
//   program saw last, not the event's old state.
// What would let them go: a Qt that sends a window an event as its frame's size changes (a move or
// a resize with the new frame), and queues each state change with the state the one before it
// leaves. Then the X11 events go, and the fit follows Qt's own.
//
//   KeepFrameInside(form);   // once, for the window's whole life

class QWidget;

namespace orvanta {

void KeepFrameInside(QWidget& window);

} // namespace orvanta
