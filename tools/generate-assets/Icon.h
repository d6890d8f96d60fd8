// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window icon: the sun's corona, a bright yellow ring round a black disc, on black.

#include <QImage>

namespace assets {

// The icon at `size` pixels square. At 32 pixels it is an indexed image of the classic
// 16-colour palette's black, dark red, olive and yellow, with the three pixels of each corner
// transparent; larger sizes blend the same colours smoothly and round their corners with alpha.
QImage DrawIcon(int size);

} // namespace assets
