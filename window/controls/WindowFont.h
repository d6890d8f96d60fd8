// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's font. Every caption, and every text the program writes into a control, fits its
// control at this size (a test measures the widest ones); the title of the table panel is the same
// font, bold and a little larger.

#include <QFont>

#include "state/Types.h"

namespace orvanta {

inline constexpr double windowFontPoints = 8.25;
inline constexpr double titleFontPoints = 9.75;

// programFontFamily at a size in points, in whole pixels of the screen's twips ratio, so that the
// text keeps its proportion to the controls, which are laid out in twips.
QFont WindowFont(Integer twipsPerPixelY, double points = windowFontPoints, bool bold = false);

} // namespace orvanta
