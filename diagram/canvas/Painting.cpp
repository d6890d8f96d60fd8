// SPDX-License-Identifier: GPL-3.0-or-later
#include "diagram/canvas/Painting.h"

#include <QPen>

namespace orvanta::painting {

void StrokeLine(QPainter& p, int x1, int y1, int x2, int y2, int width, const QColor& colour, qreal ratio)
{
    const int before = (width - 1) / 2; // pixels of the band before the centre line, then after
    const int after = width / 2;
    if (x1 == x2 || y1 == y2) {
        const QRect core = raster::PixelRect(x1, y1, x2, y2);
        p.fillRect(core.adjusted(-before, -before, after, after), colour);
        return;
    }
    if (width * ratio <= 1.0) {
        // Qt's one-pixel aliased line at whole-pixel coordinates covers both end pixels.
        p.setPen(QPen(colour, 0));
        p.drawLine(QPoint(x1, y1), QPoint(x2, y2));
        return;
    }
    QPen pen(colour, width);
    pen.setCapStyle(width == 1 ? Qt::SquareCap : Qt::RoundCap);
    p.setPen(pen);
    p.drawLine(QPointF(x1 + 0.5, y1 + 0.5), QPointF(x2 + 0.5, y2 + 0.5));
}

void Frame(QPainter& p, const QRect& bounds, int width, const QColor& colour)
{
    p.fillRect(QRect(bounds.left(), bounds.top(), bounds.width(), width), colour);
    p.fillRect(QRect(bounds.left(), bounds.bottom() - width + 1, bounds.width(), width), colour);
    p.fillRect(QRect(bounds.left(), bounds.top() + width, width, bounds.height() - 2 * width), colour);
    p.fillRect(
        QRect(bounds.right() - width + 1, bounds.top() + width, width, bounds.height() - 2 * width), colour);
}

void Ellipse(QPainter& p, int cx, int cy, double a, double b, int width, const QColor& outline,
    const std::optional<QColor>& fill)
{
    raster::ForEachRun(raster::EllipseRows(a, b, width), cx, cy, fill.has_value(),
        [&](int x, int y, int length, raster::Part part) {
            p.fillRect(QRect(x, y, length, 1), part == raster::Part::Outline ? outline : *fill);
        });
}

} // namespace orvanta::painting
