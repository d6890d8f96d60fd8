// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window restored from maximised (or full-screen) keeps its frame, title bar and borders
// included, inside the area the desktop leaves to windows on its screen: a frame larger than that
// area is made that area. The window manager may tell the frame's size only after it has given the
// window its new size (on X11 it does, after un-maximising), so the restored window is fitted
// whenever its size, its place or its frame changes, until it is maximised again. A window moved
// partly off the screen is left where it is: only a frame too large for the area is fitted. A window
// never maximised is left as it was made.
//
//   KeepFrameInside(form);   // once, for the window's whole life

class QWidget;

namespace orvanta {

void KeepFrameInside(QWidget& window);

} // namespace orvanta
