// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the program ends once its event loop has. Qt's Wayland platform can wait for ever as it is
// torn down: its event thread may leave while the window's thread has a read of the display
// prepared, and the thread of the frame events then waits in wl_display_read_events for that read
// while ~QWaylandDisplay waits for it (seen with Qt 6.4.2 and 6.8.2, a bare QApplication alike, a
// few exits in a hundred on a busy machine). Nothing of the program outlives it there (a Wayland
// clipboard ends with its owner): on Wayland it ends without tearing Qt down. A Qt whose event
// threads cancel their prepared reads on quitting lets this go.
//
//   return orvanta::EndQt(QApplication::exec());   // the last line of main()

namespace orvanta {

// On Wayland, ends the process with status at once, its output written out; elsewhere returns
// status, for main() to return as Qt is torn down.
int EndQt(int status);

} // namespace orvanta
