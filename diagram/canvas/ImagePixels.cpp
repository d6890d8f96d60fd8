// SPDX-License-Identifier: GPL-3.0-or-later
#include "diagram/canvas/ImagePixels.h"

#include <algorithm>

#include "diagram/canvas/ThinLine.h"

namespace orvanta::pixels {

bool Writable(const QImage& image)
{
    // Premultiplying by an alpha of 255 changes nothing, so one opaque QRgb suits both formats.
    return image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32_Premultiplied;
}

namespace {

// The image's rows, fetched once for a whole line.
struct Rows {
    // bits() detaches the image from copies sharing its data, so the pointer holds only until the
    // image is next copied or replaced.
    explicit Rows(QImage& image)
        : bits(image.bits())
        , stride(image.bytesPerLine())
        , width(image.width())
        , height(image.height())
    {
    }
    // The stride counts bytes, so it is applied before the cast; y is not checked here.
    QRgb* Row(int y) const { return reinterpret_cast<QRgb*>(bits + y * stride); }

    uchar* bits;
    qsizetype stride;
    int width;
    int height;
};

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
    // No pixel is written yet, so QtCanvas::Paint can still hand the whole line to
    // painting::StrokeLine.
    if (!steps.written)
        return false;
    // Spans count device pixels, as rows.width does: QImage::width() is not divided by the ratio.
    thinline::ForEachSpan(steps, rows.width, rows.height,
        [&](int x, int length, int y) { std::fill_n(rows.Row(y) + x, length, colour); });
    return true;
}

} // namespace orvanta::pixels
