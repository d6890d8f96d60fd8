// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The screen as the layout measures it: its size in twips (1440 to the logical inch) and its
// resolution in pixels. The layout is computed from the screen, never from the window.
//
//   const ScreenMetrics m = Measure(PrimaryScreen());   // or Measure({1024, 768, 96, 96}) in a test
//   const Integer twipsPerPixelX = TwipsPerPixel(m.widthTwips, m.horizontalResolution);   // 15

#include <cstdint>

#include "state/Types.h"

class QScreen;

namespace orvanta {

// A screen in logical pixels and its logical dots per inch, as the window system reports it, the
// part of it that the desktop leaves to windows (0: all of it), and its device pixels to a logical
// one.
struct Screen {
    int width = 1024;
    int height = 768;
    double logicalDpiX = 96;
    double logicalDpiY = 96;
    int availableWidth = 0;
    int availableHeight = 0;
    double devicePixelRatio = 1;
};

Screen ScreenOf(const QScreen& screen);
Screen PrimaryScreen(); // the screen the window opens on; the default Screen if there is none

// 32-bit fields: a screen wider than 2184 pixels is more than 32767 twips.
struct ScreenMetrics {
    std::int32_t widthTwips = 0;
    std::int32_t heightTwips = 0;
    std::int32_t horizontalResolution = 0; // pixels across (HORZRES)
    std::int32_t verticalResolution = 0; // pixels down (VERTRES)
    std::int32_t availableWidth = 0; // pixels the desktop leaves to windows: the restored window's size
    std::int32_t availableHeight = 0;
};

// The densities the layout can hold. The diagram is 1060 pixels wide at zoom 5 and its width in
// twips an Integer, so a pixel may be at most 30 twips (32767 / 1060), that is 48 dots per inch;
// and a pixel of less than half a twip would round to none, so at most 1440 dots per inch. A screen
// outside is measured at the nearer end: the diagram keeps its size in pixels, which no ratio
// changes, and the controls are sized for that density.
inline constexpr double twipsPerInch = 1440;
inline constexpr double lowestDpi = twipsPerInch / 30;
inline constexpr double highestDpi = twipsPerInch; // 1 twip a pixel

ScreenMetrics Measure(const Screen& screen);

// The device pixel ratios the window is drawn at. Qt's widgets paint at no ratio below 1, and none
// of the program's pictures is drawn above 4: no screen needs more (a 13-inch 4K panel needs 3.5),
// and the diagram's image at 4 already takes 50 MB. Qt's own settings are held within them before
// Qt reads them (platform/StartingQt.h); the ratio Qt derives from the window system's may lie
// outside, and the program does not open on such a screen (window/main.cpp); where the settings
// change while it runs the pictures are drawn at the nearer end and scaled by the toolkit, so they
// stay whole and their memory bounded.
inline constexpr double lowestPixelRatio = 1;
inline constexpr double highestPixelRatio = 4;

// The ratio a picture is drawn at on a screen of the given device pixel ratio: that ratio within
// [lowestPixelRatio, highestPixelRatio], and 1 for no number at all.
double DrawingRatio(double screenRatio);

// Twips per screen pixel along one direction: 15 at 96 dots per inch, 12 at 120.
Integer TwipsPerPixel(std::int32_t twips, std::int32_t pixels);

} // namespace orvanta
