// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's pictures, compiled into the program as Qt resources (assets/CMakeLists.txt).
// Linking orvanta_assets registers them: nothing is read from disk at run time but the window's
// icon, where the desktop's icon theme has one of its own for the program (assets/Pictures.h).

#include <array>

namespace orvanta {

// The window's icon: the name the desktop's icon theme knows it by (the package installs each of
// assets/orvanta-<size>.png as <size>x<size>/apps/orvanta.png in the hicolor theme), and the same
// PNGs compiled in: 32 x 32 in 16 colours, and the same design at the menu sizes after it.
inline constexpr const char* iconName = "orvanta";
inline constexpr std::array<const char*, 5> iconPaths { ":/assets/orvanta-32.png", ":/assets/orvanta-48.png",
    ":/assets/orvanta-64.png", ":/assets/orvanta-128.png", ":/assets/orvanta-256.png" };

// The sky picture beside the diagram: 500 x 750, 256 colours, an uncompressed bitmap (BMP), which
// costs a fifth of a PNG to read.
inline constexpr const char* skyPicturePath = ":/assets/sky.bmp";

// The glyphs above the view-azimuth and view-tilt bars: 66 x 29, 3 and 2 colours.
inline constexpr const char* viewAzimuthGlyphPath = ":/assets/view-azimuth.png";
inline constexpr const char* viewTiltGlyphPath = ":/assets/view-tilt.png";

} // namespace orvanta
