// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the image surface paints the model pixels of diagram/canvas/PixelGeometry.h with a QPainter.
// Coordinates are model pixels; the painter's device pixel ratio turns each into ratio x ratio
// device pixels. Nothing is antialiased, so every colour comes out exactly as given.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <optional>
#include <vector>

#include "diagram/canvas/PixelGeometry.h"

namespace orvanta::painting {

// A stroke of the given width in pixels that covers the pixels of both end points. Horizontal and
// vertical strokes are exact bands; others are Qt's aliased lines (ends capped square at width 1,
// round above it).
void StrokeLine(QPainter& p, int x1, int y1, int x2, int y2, int width, const QColor& colour, qreal ratio);

// The four bands of width pixels along the edges of bounds, an outline with an inside.
void Frame(QPainter& p, const QRect& bounds, int width, const QColor& colour);

// An ellipse around the centre of pixel (cx, cy) with half-axes a and b pixels, outlined and
// perhaps filled: the pixels of raster::EllipseRows (diagram/canvas/PixelGeometry.h).
void Ellipse(QPainter& p, int cx, int cy, double a, double b, int width, const QColor& outline,
    const std::optional<QColor>& fill);

// Small ellipses such as the hour marks, drawn once into an image each and then copied; larger ones
// are drawn directly. At a whole device pixel ratio a copy has exactly Ellipse's pixels; at another
// (1.5) Qt places the copied image's device pixels by its own rounding, and the picture at such a
// ratio is made of those.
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

} // namespace orvanta::painting
