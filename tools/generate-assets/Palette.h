// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Turning a picture of many colours into an indexed image of a few: a palette fitted to the
// picture, then error diffusion, so that gradients stay smooth in 256 colours.

#include <QImage>
#include <vector>

#include "Colour.h"

namespace assets {

// Pixels in sRGB (0 to 255 per channel), row by row.
struct Picture {
    int width = 0, height = 0;
    std::vector<Colour> pixels;
};

// At most `count` colours that represent the picture well: median cut, then a few rounds of
// k-means, both in Oklab so that the colours are spread evenly to the eye. Deterministic for a
// given picture.
std::vector<Colour> FitPalette(const Picture& picture, int count);

// The picture in the palette's colours, dithered with Floyd-Steinberg error diffusion along
// serpentine rows, in Oklab. The result is an indexed image whose colour table is the palette.
QImage Dither(const Picture& picture, const std::vector<Colour>& palette);

} // namespace assets
