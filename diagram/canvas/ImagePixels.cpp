// SPDX-License-Identifier: GPL-3.0-or-later
#include "diagram/canvas/ImagePixels.h"

#include <algorithm>

#include "diagram/canvas/ThinLine.h"

namespace orvanta::pixels {

bool Writable(const QImage& image)
{
    return image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32_Premultiplied;
}

namespace {

// The image's rows, fetched once for a whole shape.
struct Rows {
    explicit Rows(QImage& image)
        : bits(image.bits())
        , stride(image.bytesPerLine())
        , width(image.width())
        , height(image.height())
    {
    }
    QRgb* Row(int y) const { return reinterpret_cast<QRgb*>(bits + y * stride); }

    uchar* bits;
    qsizetype stride;
    int width;
    int height;
};

void FillRun(const Rows& rows, int ratio, int x, int y, int length, QRgb colour)
{
    const int left = std::max(0, x * ratio);
    const int right = std::min(rows.width, (x + length) * ratio); // one past
    const int top = std::max(0, y * ratio);
    const int bottom = std::min(rows.height, (y + 1) * ratio);
    for (int row = top; row < bottom; ++row)
        std::fill_n(rows.Row(row) + left, right - left, colour);
}

} // namespace

bool ThinLine(QImage& image, int ratio, int x1, int y1, int x2, int y2, QRgb colour)
{
    const Rows rows(image);
    if (ratio == 1) {
        thinline::ForEachPixel(thinline::LineSteps(x1, y1, x2, y2, rows.width, rows.height), rows.width,
            rows.height, [&](int x, int y) { rows.Row(y)[x] = colour; });
        return true;
    }
    const thinline::WideSteps steps = thinline::WideLineSteps(x1, y1, x2, y2, ratio, rows.width, rows.height);
    if (!steps.written)
        return false;
    thinline::ForEachSpan(steps, rows.width, rows.height,
        [&](int x, int length, int y) { std::fill_n(rows.Row(y) + x, length, colour); });
    return true;
}

void Ellipse(QImage& image, int ratio, int cx, int cy, const std::vector<raster::EllipseRow>& rows,
    QRgb outline, std::optional<QRgb> fill)
{
    if (rows.empty())
        return;
    const Rows target(image);
    const int reach = rows[rows.size() / 2].half; // the middle row is the widest
    const int up = -rows.front().dy;
    const bool inside = ratio == 1 && cx - reach >= 0 && cx + reach < target.width && cy - up >= 0
        && cy + up < target.height;
    if (inside) { // the common case, such as the hour marks: no cutting, one device pixel a pixel
        raster::ForEachRun(rows, cx, cy, fill.has_value(), [&](int x, int y, int length, raster::Part part) {
            std::fill_n(target.Row(y) + x, length, part == raster::Part::Outline ? outline : *fill);
        });
        return;
    }
    raster::ForEachRun(rows, cx, cy, fill.has_value(), [&](int x, int y, int length, raster::Part part) {
        FillRun(target, ratio, x, y, length, part == raster::Part::Outline ? outline : *fill);
    });
}

} // namespace orvanta::pixels
