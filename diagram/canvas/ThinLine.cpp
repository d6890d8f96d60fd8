// SPDX-License-Identifier: GPL-3.0-or-later
#include "diagram/canvas/ThinLine.h"

#include <cstdlib>
#include <utility>

namespace orvanta::thinline {

namespace {

constexpr int half = 32; // half a pixel in 26.6

int ToFixed(double v) { return static_cast<int>(v * 64); } // truncated, as Qt does

// Qt's division of two 26.6 lengths into a 16.16 slope, truncated towards zero.
std::int64_t Slope(std::int64_t num, std::int64_t den) { return num * 65536 / den; }

// Cuts the segment to [low, high] along one axis, moving the other coordinate along the line;
// false when it lies wholly outside.
bool Cut(double& a1, double& b1, double& a2, double& b2, double low, double high)
{
    if (a1 < low) {
        if (a2 <= low)
            return false;
        b1 += (b2 - b1) / (a2 - a1) * (low - a1);
        a1 = low;
    } else if (a1 > high) {
        if (a2 >= high)
            return false;
        b1 += (b2 - b1) / (a2 - a1) * (high - a1);
        a1 = high;
    }
    if (a2 < low) {
        b2 += (b2 - b1) / (a2 - a1) * (low - a2);
        a2 = low;
    } else if (a2 > high) {
        b2 += (b2 - b1) / (a2 - a1) * (high - a2);
        a2 = high;
    }
    return true;
}

// Steps along the axis a (26.6 ends a1 < a2), the other coordinate b.
Steps Along(bool alongX, int a1, int b1, int a2, int b2)
{
    Steps s;
    s.alongX = alongX;
    s.increment = Slope(b2 - b1, a2 - a1);
    std::int64_t b = static_cast<std::int64_t>(b1) * 1024;
    a1 -= half; // the square caps
    b -= s.increment >> 1;
    a2 += half;
    const int first = (a1 + half) >> 6;
    const int last = (a2 + half) >> 6; // one past
    if (first == last)
        return s;
    const int round = s.increment > 0 ? half : 0;
    b += ((static_cast<std::int64_t>(first) * 64 + round - a1) * s.increment) >> 6;
    s.first = first;
    s.count = last - first;
    s.start = b;
    return s;
}

} // namespace

Steps LineSteps(int px1, int py1, int px2, int py2, int width, int height)
{
    double x1 = px1, y1 = py1, x2 = px2, y2 = py2;
    if (!Cut(x1, y1, x2, y2, -1, width + 1) || !Cut(y1, x1, y2, x2, -1, height + 1))
        return {};
    int fx1 = ToFixed(x1), fy1 = ToFixed(y1), fx2 = ToFixed(x2), fy2 = ToFixed(y2);
    const int dx = std::abs(fx2 - fx1);
    const int dy = std::abs(fy2 - fy1);
    if (dx < dy) {
        if (fy1 > fy2) {
            std::swap(fx1, fx2);
            std::swap(fy1, fy2);
        }
        return Along(false, fy1, fx1, fy2, fx2);
    }
    if (dx == 0)
        return {};
    if (fx1 > fx2) {
        std::swap(fx1, fx2);
        std::swap(fy1, fy2);
    }
    return Along(true, fx1, fy1, fx2, fy2);
}

} // namespace orvanta::thinline
