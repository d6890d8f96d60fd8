// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sky picture: a fish-eye view of a whole day's sun over a village on the edge of the hills.

#include "Palette.h"

namespace assets {

inline constexpr int skyWidth = 500, skyHeight = 750;

// The picture in full colour, before it is reduced to a palette.
Picture RenderSky();

} // namespace assets
