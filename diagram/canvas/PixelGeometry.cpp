// SPDX-License-Identifier: GPL-3.0-or-later
#include "diagram/canvas/PixelGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace orvanta::raster {

namespace {

// Far outside any image, yet small enough that no sum of pixels overflows.
constexpr double pixelLimit = 1 << 24;

// A tolerance for half-widths that come out a hair below a whole pixel.
constexpr double slack = 1e-9;

// Ellipses larger than any screen are cut down to this half-axis.
constexpr double radiusLimit = 1 << 16;

} // namespace

int ToPixel(Single twips, Integer twipsPerPixel)
{
    const double pixels = std::floor(static_cast<double>(twips) / twipsPerPixel);
    if (!(pixels == pixels))
        return static_cast<int>(-pixelLimit);
    return static_cast<int>(std::clamp(pixels, -pixelLimit, pixelLimit));
}

QRect PixelRect(int x1, int y1, int x2, int y2)
{
    return QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)));
}

QRect Dot(int x, int y, int width) { return QRect(x - (width - 1) / 2, y - (width - 1) / 2, width, width); }

HalfAxes EllipseHalfAxes(
    Single radius, std::optional<Single> aspect, Integer twipsPerPixelX, Integer twipsPerPixelY)
{
    return { std::abs(static_cast<double>(radius)) / twipsPerPixelX,
        std::abs(static_cast<double>(radius) * aspect.value_or(1.0f)) / twipsPerPixelY };
}

int HalfExtent(double halfAxis, int width)
{
    return static_cast<int>(std::floor(halfAxis + width / 2.0 + slack));
}

std::vector<EllipseRow> EllipseRows(double a, double b, int width)
{
    const double ao = std::min(a + width / 2.0, radiusLimit);
    const double bo = std::min(b + width / 2.0, radiusLimit);
    const int rows = static_cast<int>(std::floor(bo + slack));
    // half[k]: the half-width of row cy +- k, -1 past the last row.
    std::vector<int> half(static_cast<std::size_t>(rows) + 1 + width, -1);
    for (int k = 0; k <= rows; ++k) {
        const double q = static_cast<double>(k) / bo;
        half[k] = static_cast<int>(std::floor(ao * std::sqrt(std::max(0.0, 1.0 - q * q)) + slack));
    }
    std::vector<EllipseRow> out;
    out.reserve(2 * static_cast<std::size_t>(rows) + 1);
    for (int dy = -rows; dy <= rows; ++dy) {
        const int k = std::abs(dy);
        const int h = half[k];
        out.push_back({ dy, h, std::min(h - width, half[k + width]) });
    }
    return out;
}

QRect OutlineBounds(const QRect& box, int width)
{
    const int before = (width - 1) / 2;
    return box.adjusted(-before, -before, width / 2, width / 2);
}

bool OutlineIsSolid(const QRect& bounds, int width)
{
    return bounds.width() <= 2 * width || bounds.height() <= 2 * width;
}

} // namespace orvanta::raster
