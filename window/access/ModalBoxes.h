// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A modal box blocks the window beneath it: while the box is open the window takes no input from
// the keyboard or the mouse, and none from a screen reader either. The interfaces of the window's
// controls and menu entries ask here before they act.

class QWidget;

namespace orvanta {

// True while a modal box is open that the widget is no part of.
bool BlockedByModalBox(const QWidget& widget);

} // namespace orvanta
