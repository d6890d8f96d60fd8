// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a control stands, in twips of its container, as the program computes it; the widget is
// given the nearest whole pixels. Reading a placement back gives the twips exactly as set, so the
// layout arithmetic never sees a pixel rounding.
//
// A container with a border (a sunken picture box) measures its children from inside the border,
// while Qt measures from the outer corner: Place adds the border. A frame measures from its
// outer corner, as Qt does.

#include "state/Types.h"

class QWidget;

namespace orvanta {

struct TwipsRect {
    Single Left = 0;
    Single Top = 0;
    Single Width = 0;
    Single Height = 0;
};

void Place(QWidget& control, const TwipsRect& twips, Integer twipsPerPixelX, Integer twipsPerPixelY);
TwipsRect Placement(const QWidget& control); // as last placed; all zero if never placed

} // namespace orvanta
