// SPDX-License-Identifier: GPL-3.0-or-later
#include "diagram/canvas/Painting.h"

#include <QPen>
#include <algorithm>
#include <cmath>

namespace orvanta::painting {

namespace {

// Ellipses up to this half-axis (pixels) are kept as images; a few kinds are in use at once.
constexpr double largestCached = 16;
constexpr std::size_t cacheSize = 16;

} // namespace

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
    // Each row from left to right: the outline, then the inside in fill when there is one, then
    // the outline again.
    for (const raster::EllipseRow& r : raster::EllipseRows(a, b, width)) {
        const int y = cy + r.dy;
        if (r.inner < 0) {
            p.fillRect(QRect(cx - r.half, y, 2 * r.half + 1, 1), outline);
            continue;
        }
        p.fillRect(QRect(cx - r.half, y, r.half - r.inner, 1), outline);
        if (fill)
            p.fillRect(QRect(cx - r.inner, y, 2 * r.inner + 1, 1), *fill);
        p.fillRect(QRect(cx + r.inner + 1, y, r.half - r.inner, 1), outline);
    }
}

void EllipseCache::Draw(QPainter& p, int cx, int cy, double a, double b, int width, const QColor& outline,
    const std::optional<QColor>& fill)
{
    if (a > largestCached || b > largestCached) {
        Ellipse(p, cx, cy, a, b, width, outline, fill);
        return;
    }
    const qreal ratio = p.device()->devicePixelRatio();
    const std::optional<QRgb> fillRgb = fill ? std::optional<QRgb>(fill->rgb()) : std::nullopt;
    // The same half-extents as Ellipse: the image holds exactly its pixels.
    const int ex = raster::HalfExtent(a, width);
    const int ey = raster::HalfExtent(b, width);
    auto found = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) {
        return e.a == a && e.b == b && e.width == width && e.outline == outline.rgb() && e.fill == fillRgb
            && e.ratio == ratio;
    });
    if (found == entries.end()) {
        if (entries.size() == cacheSize)
            entries.clear();
        QImage image(static_cast<int>(std::lround((2 * ex + 1) * ratio)),
            static_cast<int>(std::lround((2 * ey + 1) * ratio)), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        QPainter q(&image);
        Ellipse(q, ex, ey, a, b, width, outline, fill);
        q.end();
        entries.push_back({ a, b, width, outline.rgb(), fillRgb, ratio, std::move(image) });
        found = entries.end() - 1;
    }
    p.drawImage(QPoint(cx - ex, cy - ey), found->image);
}

} // namespace orvanta::painting
