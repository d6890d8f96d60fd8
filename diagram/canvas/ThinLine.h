// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which pixels Qt 6's one-pixel aliased line with square caps covers, for whole-pixel end points in
// an image of a given size, so that a line can be written straight into the image with exactly the
// pixels QPainter::drawLine would give it. Pure geometry: no Qt.
//
// The rule, in 26.6 fixed point (1/64 pixel): the end points are first cut to the image widened by
// a pixel on the left and top and two on the right and bottom (in floating point); the line then
// steps one pixel at a time along its longer axis (x when both are equal), the other coordinate in
// 16.16 fixed point from a slope divided with truncation; each end is pushed half a pixel outwards
// along the long axis (the square caps) and the first step is taken from the first pixel's centre.
// Pixels outside the image are skipped.

#include <cstdint>

namespace orvanta::thinline {

// One pixel per step of the long axis: step i covers major = first + i and the other coordinate
// minor(i) = (start + i * increment) >> 16, for i in 0..count-1.
struct Steps {
    bool alongX = true; // the long axis is x
    int first = 0;
    int count = 0;
    std::int64_t start = 0; // 16.16
    std::int64_t increment = 0; // 16.16 per step
};

// The steps of the line from pixel (x1, y1) to pixel (x2, y2) in an image of width x height
// pixels; count 0 when it covers no pixel there. The end points differ.
Steps LineSteps(int x1, int y1, int x2, int y2, int width, int height);

// Calls pixel(x, y) for each pixel of the steps that lies inside the image, in order.
template <typename Pixel> void ForEachPixel(const Steps& s, int width, int height, Pixel&& pixel)
{
    const int majorEnd = s.alongX ? width : height;
    const int minorEnd = s.alongX ? height : width;
    const int begin = s.first < 0 ? -s.first : 0; // the steps whose long coordinate is inside
    const int end = s.first + s.count > majorEnd ? majorEnd - s.first : s.count;
    std::int64_t minor = s.start + begin * s.increment;
    for (int i = begin; i < end; ++i, minor += s.increment) {
        const auto other = static_cast<int>(minor >> 16);
        if (other < 0 || other >= minorEnd)
            continue;
        if (s.alongX)
            pixel(s.first + i, other);
        else
            pixel(other, s.first + i);
    }
}

} // namespace orvanta::thinline
