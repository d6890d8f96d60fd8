// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which model pixels the canvas operations cover: pure geometry, the same for every surface. A
// position in twips lies in the model pixel (floor(x / twipsPerPixelX), floor(y / twipsPerPixelY));
// a surface turns each model pixel into ratio x ratio device pixels of its own.

#include <QRect>
#include <optional>
#include <vector>

#include "state/Types.h"

namespace orvanta::raster {

// The model pixel that holds a position in twips: floor(twips / twipsPerPixel).
int ToPixel(Single twips, Integer twipsPerPixel);

// The box with both corner pixels included.
QRect PixelRect(int x1, int y1, int x2, int y2);

// The width x width pixels of a point at pixel (x, y), as PSet paints it.
QRect Dot(int x, int y, int width);

// The half-axes in pixels of a Circle of radius twips, squashed vertically by its aspect.
struct HalfAxes {
    double a; // horizontal
    double b; // vertical
};
HalfAxes EllipseHalfAxes(
    Single radius, std::optional<Single> aspect, Integer twipsPerPixelX, Integer twipsPerPixelY);

// The whole pixels an ellipse of the given half-axis and pen width reaches from its centre pixel.
int HalfExtent(double halfAxis, int width);

// The rows of an ellipse around the centre of pixel (cx, cy) with half-axes a and b pixels and a pen
// of the given width: the pixels whose centres lie within the half-axes widened by half the pen.
// Those within width pixels of the edge, across or down, are the outline; the others take the fill,
// if there is one. Half-axis b 0 gives a horizontal line of 2a + 1 pixels (painting::Ellipse
// paints them).
struct EllipseRow {
    int dy; // from the centre row
    int half; // the row covers cx - half .. cx + half
    int inner; // the inside covers cx - inner .. cx + inner; negative: the row is all outline
};
std::vector<EllipseRow> EllipseRows(double a, double b, int width);

// The outline of a box is a band of the given width centred on each edge. OutlineBounds is the box
// the band covers; when OutlineIsSolid, the band leaves no inside and the outline is that box.
QRect OutlineBounds(const QRect& box, int width);
bool OutlineIsSolid(const QRect& bounds, int width);

} // namespace orvanta::raster
