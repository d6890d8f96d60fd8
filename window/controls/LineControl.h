// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A straight line shape: two end points in twips of its picture box's inner area. It is no widget:
// the box paints it above its image, so moving it never touches the drawing and never takes a click.

#include <QColor>

#include "state/Types.h"

namespace orvanta {

class PictureBox;

// The end points of a straight line shape, in twips of its container.
struct LineShape {
    Single X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};

class LineControl {
public:
    LineControl(PictureBox& container, const QColor& colour, const LineShape& ends);
    Single X1() const { return ends.X1; }
    Single Y1() const { return ends.Y1; }
    Single X2() const { return ends.X2; }
    Single Y2() const { return ends.Y2; }
    QColor BorderColor() const { return colour; }
    void Move(const LineShape& newEnds); // repaints the box

private:
    PictureBox& container;
    QColor colour;
    LineShape ends;
};

} // namespace orvanta
