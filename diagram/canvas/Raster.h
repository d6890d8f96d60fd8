// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pixel rules of QtCanvas: which model pixels a line, a box or an ellipse covers. Coordinates
// are model pixels; the painter's device pixel ratio turns each into ratio x ratio device pixels.

#include <QColor>
#include <QImage>
#include <QPainter>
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

// A stroke of the given width in pixels that covers the pixels of both end points. Horizontal and
// vertical strokes are exact bands; others are Qt's aliased lines (ends capped square at width 1,
// round above it).
void StrokeLine(QPainter& p, int x1, int y1, int x2, int y2, int width, const QColor& colour, qreal ratio);

// The outline of a box, a band of the given width centred on each edge. OutlineBounds is the box
// the band covers; when OutlineIsSolid, the band leaves no inside and the outline is that box.
void BoxOutline(QPainter& p, const QRect& box, int width, const QColor& colour);
QRect OutlineBounds(const QRect& box, int width);
bool OutlineIsSolid(const QRect& bounds, int width);

// An ellipse around the centre of pixel (cx, cy) with half-axes a and b pixels: the pixels whose
// centres lie within the half-axes widened by half the pen width. Those within width pixels of the
// edge, across or down, are the outline; the others take the fill, if there is one. Half-axis b
// 0 gives a horizontal line of 2a + 1 pixels.
void Ellipse(QPainter& p, int cx, int cy, double a, double b, int width, const QColor& outline,
    const std::optional<QColor>& fill);

// Small ellipses such as the hour marks, drawn once into an image each and then copied: the
// same pixels as Ellipse, several times faster. Larger ones are drawn directly.
class EllipseCache {
public:
    void Draw(QPainter& p, int cx, int cy, double a, double b, int width, const QColor& outline,
        const std::optional<QColor>& fill);

private:
    struct Entry {
        double a, b;
        int width;
        QRgb outline;
        std::optional<QRgb> fill;
        qreal ratio;
        QImage image; // transparent outside the ellipse
    };
    std::vector<Entry> entries;
};

} // namespace orvanta::raster
