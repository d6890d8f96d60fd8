// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/controls/WindowFont.h"

#include <algorithm>

#include "assets/ProgramFont.h"
#include "state/Numeric.h"

namespace orvanta {

QFont WindowFont(Integer twipsPerPixelY, double points, bool bold)
{
    constexpr double twipsPerPoint = 20;
    QFont font(programFontFamily);
    // At 15 twips to a pixel, 8.25 points are 165 twips, so 11 pixels. The inner limit prevents
    // division by zero, the outer a size of 0.
    font.setPixelSize(
        std::max(1, RoundToEven<int>(points * twipsPerPoint / std::max<Integer>(twipsPerPixelY, 1))));
    font.setBold(bold);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

} // namespace orvanta
