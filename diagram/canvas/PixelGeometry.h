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
// if there is one. Half-axis b 0 gives a horizontal line of 2a + 1 pixels. The painter draws them
// (painting::Ellipse) and the image surface writes them as runs (pixels::Ellipse).
struct EllipseRow {
    int dy; // from the centre row
    int half; // the row covers cx - half .. cx + half
    int inner; // the inside covers cx - inner .. cx + inner; negative: the row is all outline
};
std::vector<EllipseRow> EllipseRows(double a, double b, int width);

enum class Part { Outline, Fill };

// Calls run(x, y, length, part) for the runs of the rows around (cx, cy), in order, each row from
// left to right: the outline, then the inside in fill when there is one, then the outline again.
template <typename Run>
void ForEachRun(const std::vector<EllipseRow>& rows, int cx, int cy, bool filled, Run&& run)
{
    for (const EllipseRow& r : rows) {
        const int y = cy + r.dy;
        if (r.inner < 0) {
            run(cx - r.half, y, 2 * r.half + 1, Part::Outline);
            continue;
        }
        run(cx - r.half, y, r.half - r.inner, Part::Outline);
        if (filled)
            run(cx - r.inner, y, 2 * r.inner + 1, Part::Fill);
        run(cx + r.inner + 1, y, r.half - r.inner, Part::Outline);
    }
}

// The outline of a box is a band of the given width centred on each edge. OutlineBounds is the box
// the band covers; when OutlineIsSolid, the band leaves no inside and the outline is that box.
QRect OutlineBounds(const QRect& box, int width);
bool OutlineIsSolid(const QRect& bounds, int width);

} // namespace orvanta::raster
