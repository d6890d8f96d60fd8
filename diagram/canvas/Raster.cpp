// SPDX-License-Identifier: GPL-3.0-or-later
#include "diagram/canvas/Raster.h"

#include <QPen>
#include <algorithm>
#include <cmath>
#include <vector>

namespace orvanta::raster {

namespace {

// Far outside any image, yet small enough that no sum below overflows.
constexpr double pixelLimit = 1 << 24;

// Ellipses larger than any screen are cut down to this half-axis.
constexpr double radiusLimit = 1 << 16;

// A tolerance for half-widths that come out a hair below a whole pixel.
constexpr double slack = 1e-9;

// Ellipses up to this half-axis (pixels) are kept as images; a few kinds are in use at once.
constexpr double largestCached = 16;
constexpr std::size_t cacheSize = 16;

} // namespace

int ToPixel(Single twips, Integer twipsPerPixel)
{
    // Floor rather than truncation keeps negative positions in their own pixel: at 15 twips per
    // pixel, -1 twip gives pixel -1, where a plain cast would give 0.
    const double pixels = std::floor(static_cast<double>(twips) / twipsPerPixel);
    // Only NaN differs from itself. It would pass through the clamp, and converting it to int is
    // undefined, so it goes to the far negative limit.
    if (!(pixels == pixels))
        return static_cast<int>(-pixelLimit);
    // The clamp comes before the cast because a double beyond the range of int has no defined
    // conversion; infinities end at the limits too.
    return static_cast<int>(std::clamp(pixels, -pixelLimit, pixelLimit));
}

QRect PixelRect(int x1, int y1, int x2, int y2)
{
    // QRect's two-point constructor includes both corners and needs them ordered, hence min and
    // max: x from 7 to 3 gives left 3 and width 5.
    return QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)));
}

// An even width has no middle pixel, so the extra one goes right and down: width 2 covers x and x
// + 1, width 3 covers x - 1 to x + 1.
QRect Dot(int x, int y, int width) { return QRect(x - (width - 1) / 2, y - (width - 1) / 2, width, width); }

HalfAxes EllipseHalfAxes(
    Single radius, std::optional<Single> aspect, Integer twipsPerPixelX, Integer twipsPerPixelY)
{
    return { std::abs(static_cast<double>(radius)) / twipsPerPixelX,
        std::abs(static_cast<double>(radius) * aspect.value_or(1.0f)) / twipsPerPixelY };
}

int HalfExtent(double halfAxis, int width)
{
    // Half-axis 5 reaches 5 pixels at width 1 (5.5 floored) and 6 at width 2.
    return static_cast<int>(std::floor(halfAxis + width / 2.0 + slack));
}

void StrokeLine(QPainter& p, int x1, int y1, int x2, int y2, int width, const QColor& colour, qreal ratio)
{
    // before + after is width - 1, so with the centre line the band is exactly width pixels: width
    // 4 has 1 before and 2 after.
    const int before = (width - 1) / 2; // pixels of the band before the centre line, then after
    const int after = width / 2;
    if (x1 == x2 || y1 == y2) {
        const QRect core = PixelRect(x1, y1, x2, y2);
        // The band grows along the line as well as across it, so a stroke whose ends coincide
        // becomes the same square as Dot.
        p.fillRect(core.adjusted(-before, -before, after, after), colour);
        return;
    }
    // A pen of width 0 is one device pixel at every scale, so it serves only while the stroke
    // needs no more than that; width 1 at ratio 2 takes the wide pen below.
    if (width * ratio <= 1.0) {
        // Qt's one-pixel aliased line at whole-pixel coordinates covers both end pixels.
        p.setPen(QPen(colour, 0));
        p.drawLine(QPoint(x1, y1), QPoint(x2, y2));
        return;
    }
    QPen pen(colour, width);
    pen.setCapStyle(width == 1 ? Qt::SquareCap : Qt::RoundCap);
    p.setPen(pen);
    // Model pixel x spans x to x + 1, so adding 0.5 runs the wide pen through pixel centres.
    p.drawLine(QPointF(x1 + 0.5, y1 + 0.5), QPointF(x2 + 0.5, y2 + 0.5));
}

QRect OutlineBounds(const QRect& box, int width)
{
    const int before = (width - 1) / 2;
    return box.adjusted(-before, -before, width / 2, width / 2);
}

bool OutlineIsSolid(const QRect& bounds, int width)
{
    // The two opposite bands then meet or overlap: a box 3 pixels wide with width 3 has bounds 5
    // wide, less than the 6 its bands take.
    return bounds.width() <= 2 * width || bounds.height() <= 2 * width;
}

void BoxOutline(QPainter& p, const QRect& box, int width, const QColor& colour)
{
    const QRect outer = OutlineBounds(box, width);
    if (OutlineIsSolid(outer, width)) {
        p.fillRect(outer, colour);
        return;
    }
    // Top and bottom take the full width and the sides only the rows between, so no pixel is
    // painted twice. The solid case above keeps the side height positive.
    p.fillRect(QRect(outer.left(), outer.top(), outer.width(), width), colour);
    p.fillRect(QRect(outer.left(), outer.bottom() - width + 1, outer.width(), width), colour);
    p.fillRect(QRect(outer.left(), outer.top() + width, width, outer.height() - 2 * width), colour);
    p.fillRect(
        QRect(outer.right() - width + 1, outer.top() + width, width, outer.height() - 2 * width), colour);
}

void Ellipse(QPainter& p, int cx, int cy, double a, double b, int width, const QColor& outline,
    const std::optional<QColor>& fill)
{
    // The limit also bounds the row table below. With a width of at least 1, bo is at least 0.5,
    // so the division by it is sound even for a flat ellipse.
    const double ao = std::min(a + width / 2.0, radiusLimit);
    const double bo = std::min(b + width / 2.0, radiusLimit);
    const int rows = static_cast<int>(std::floor(bo + slack));
    // half[k]: the half-width of row cy +- k, -1 past the last row.
    std::vector<int> half(static_cast<std::size_t>(rows) + 1 + width, -1);
    for (int k = 0; k <= rows; ++k) {
        const double q = static_cast<double>(k) / bo;
        // Slack can let the last row lie a hair beyond bo, and max keeps the root's argument from
        // going negative. For a = b = 3 and width 1, the half-widths of rows 0 to 3 are 3, 3, 2,
        // 1.
        half[k] = static_cast<int>(std::floor(ao * std::sqrt(std::max(0.0, 1.0 - q * q)) + slack));
    }
    for (int dy = -rows; dy <= rows; ++dy) {
        const int k = std::abs(dy);
        const int h = half[k];
        // A pixel is inside only if it is width pixels from the edge both across and down. In the
        // example above row 2 gives min(1, 1) = 1, and row 3 reads the -1 past the end, so it is
        // all outline. The table's extra width entries keep k + width in range.
        const int inner = std::min(h - width, half[k + width]); // half-width of the inside
        const int y = cy + dy;
        if (inner < 0) {
            p.fillRect(QRect(cx - h, y, 2 * h + 1, 1), outline);
        } else if (fill) {
            p.fillRect(QRect(cx - h, y, 2 * h + 1, 1), outline);
            p.fillRect(QRect(cx - inner, y, 2 * inner + 1, 1), *fill);
        } else {
            // Without a fill only the two outer runs are painted, so what lay inside stays
            // visible.
            p.fillRect(QRect(cx - h, y, h - inner, 1), outline);
            p.fillRect(QRect(cx + inner + 1, y, h - inner, 1), outline);
        }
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
    const int ex = HalfExtent(a, width);
    const int ey = HalfExtent(b, width);
    auto found = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) {
        return e.a == a && e.b == b && e.width == width && e.outline == outline.rgb() && e.fill == fillRgb
            && e.ratio == ratio;
    });
    if (found == entries.end()) {
        // No order of use is kept: a new kind arriving at a full cache drops all entries, and
        // those still in use are drawn again when next needed.
        if (entries.size() == cacheSize)
            entries.clear();
        QImage image(static_cast<int>(std::lround((2 * ex + 1) * ratio)),
            static_cast<int>(std::lround((2 * ey + 1) * ratio)), QImage::Format_ARGB32_Premultiplied);
        // Set before the painter opens, so that Ellipse works in model pixels here too and
        // drawImage later copies at the right size.
        image.setDevicePixelRatio(ratio);
        // A new QImage has undefined contents.
        image.fill(Qt::transparent);
        QPainter q(&image);
        Ellipse(q, ex, ey, a, b, width, outline, fill);
        // The painter must let go of the image before it is moved into the entry.
        q.end();
        entries.push_back({ a, b, width, outline.rgb(), fillRgb, ratio, std::move(image) });
        // push_back may reallocate, which makes the earlier iterator invalid.
        found = entries.end() - 1;
    }
    p.drawImage(QPoint(cx - ex, cy - ey), found->image);
}

} // namespace orvanta::raster
