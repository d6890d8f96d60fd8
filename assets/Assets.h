// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's pictures, compiled into the program (assets/CMakeLists.txt): the window's icon as
// its pixels, the others as Qt resources, which linking orvanta_assets registers. Nothing is read
// from disk at run time.

#include <array>

namespace orvanta {

// The window icon's sizes: 32 x 32 in 16 colours, and the same design at the menu sizes after it.
// The window's icon is compiled in as its pixels, ready to show (assets/IconPixels.h); the PNGs
// they are made from, assets/orvanta-<size>.png, are what the package gives the desktop.
inline constexpr std::array<int, 5> iconSizes { 32, 48, 64, 128, 256 };

// The sky picture beside the diagram: 500 x 750, 256 colours, an uncompressed bitmap (BMP), which
// costs a fifth of a PNG to read.
inline constexpr const char* skyPicturePath = ":/assets/sky.bmp";

// The glyphs above the view-azimuth and view-tilt bars: 66 x 29, 3 and 2 colours.
inline constexpr const char* viewAzimuthGlyphPath = ":/assets/view-azimuth.png";
inline constexpr const char* viewTiltGlyphPath = ":/assets/view-tilt.png";

} // namespace orvanta
