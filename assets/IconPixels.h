// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window icon's pixels at each of its sizes, compiled in at build time from
// assets/orvanta-<size>.argb (assets/EmbedPixels.cmake): the icon's PNGs as Qt reads them,
// premultiplied, one 0xAARRGGBB word a pixel, row by row, as a QImage of
// Format_ARGB32_Premultiplied holds them. Private to the pictures' library.

#include <array>
#include <cstdint>

#include "assets/Assets.h"

namespace orvanta {

struct IconPixels {
    int size; // pixels wide and high
    const std::uint32_t* argb; // size x size words
};

extern const std::array<IconPixels, iconSizes.size()> iconPixels; // in the order of iconSizes

} // namespace orvanta
