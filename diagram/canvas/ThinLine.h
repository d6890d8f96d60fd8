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

#include <algorithm>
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

// At a whole device pixel ratio of 2 or more the same one-pixel pen is ratio device pixels wide, and
// Qt 6 fills the stroke as a four-sided shape: the segment between the centres of the two end
// pixels, lengthened by half the pen at each end (the square caps) and widened by half of it on
// each side, in device pixels. Its corners are snapped down to 1/64 pixel, and each row takes the
// pixels whose centres lie between its left and right edges, stepped from row to row in 16.16 fixed
// point, in up to four bands: from the top corner to the upper of the side corners, on to the
// other, and on to the bottom corner. The arithmetic is Qt's own, in double precision, unfused.
struct WideSteps {
    bool written = false; // false: a line this does not cover (one that leaves the image)
    int top = 0; // the first row
    int leftCorner = 0, rightCorner = 0; // the last rows above the left and the right corner
    int bottom = 0; // the last row
    std::int64_t leftTop = 0, leftBottom = 0; // 16.16 x of the left edge's upper and lower sides
    std::int64_t rightTop = 0, rightBottom = 0;
    std::int64_t leftTopStep = 0, leftBottomStep = 0; // 16.16 per row
    std::int64_t rightTopStep = 0, rightBottomStep = 0;
};

// The rows of the stroke from pixel (x1, y1) to pixel (x2, y2), both coordinates differing, at
// device pixel ratio ratio (2 or more) in an image of width x height device pixels. Lines whose
// stroke reaches beyond the image are not covered (Qt cuts them first).
WideSteps WideLineSteps(int x1, int y1, int x2, int y2, int ratio, int width, int height);

// Calls span(x, length, y) for each run of device pixels of the steps inside the image, row by row.
template <typename Span> void ForEachSpan(const WideSteps& s, int width, int height, Span&& span)
{
    int y = s.top;
    std::int64_t leftTop = s.leftTop, leftBottom = s.leftBottom;
    std::int64_t rightTop = s.rightTop, rightBottom = s.rightBottom;
    const auto band = [&](int last, std::int64_t& left, std::int64_t& right, std::int64_t leftStep,
                          std::int64_t rightStep) {
        const int first = std::min(last + 1, 0); // rows above the image are stepped over
        if (y < first) {
            left += leftStep * (first - y);
            right += rightStep * (first - y);
            y = first;
        }
        last = std::min(last, height - 1);
        for (; y <= last; ++y, left += leftStep, right += rightStep) {
            const int x1 = static_cast<int>(std::max<std::int64_t>(left >> 16, 0));
            const int x2 = static_cast<int>(std::min<std::int64_t>(right >> 16, width - 1));
            if (x2 >= x1)
                span(x1, x2 - x1 + 1, y);
        }
    };
    band(std::min(s.leftCorner, s.rightCorner), leftTop, rightTop, s.leftTopStep, s.rightTopStep);
    band(s.rightCorner, leftBottom, rightTop, s.leftBottomStep, s.rightTopStep); // past the left corner
    band(s.leftCorner, leftTop, rightBottom, s.leftTopStep, s.rightBottomStep); // past the right one
    band(s.bottom, leftBottom, rightBottom, s.leftBottomStep, s.rightBottomStep);
}

} // namespace orvanta::thinline
