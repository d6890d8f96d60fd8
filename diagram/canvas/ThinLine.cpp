// SPDX-License-Identifier: GPL-3.0-or-later
#include "diagram/canvas/ThinLine.h"

#include <climits>
#include <cmath>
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

namespace {

struct Point {
    double x, y;
};

Point operator+(Point a, Point b) { return { a.x + b.x, a.y + b.y }; }
Point operator-(Point a, Point b) { return { a.x - b.x, a.y - b.y }; }
Point Scaled(Point p, double c) { return { p.x * c, p.y * c }; }

// A corner snapped down to the 1/64 pixel grid.
Point Snapped(Point p) { return { std::floor(p.x * 64) * (1 / 64.0), std::floor(p.y * 64) * (1 / 64.0) }; }

// True when two coordinates are less than 1/64 pixel apart, as Qt tests for a flat line.
bool Flat(double a, double b) { return static_cast<int>((b - a) * 64.) == 0; }

// A slope dx / dy, huge (but finite) for an edge along a row.
double Slope(Point edge)
{
    if (edge.y == 0)
        return edge.x > 0 ? 1e20 : -1e20;
    return edge.x / edge.y;
}

// 16.16 fixed point, truncated, kept within what the 32-bit integer part holds.
std::int64_t Fixed(double v)
{
    const double scaled = v * 65536;
    if (scaled > static_cast<double>(INT_MAX) * 65536)
        return static_cast<std::int64_t>(INT_MAX) * 65536;
    if (scaled < static_cast<double>(INT_MIN) * 65536)
        return static_cast<std::int64_t>(INT_MIN) * 65536;
    return static_cast<std::int64_t>(scaled);
}

// The last row whose centre lies above a corner at height y (-1 above the first row's centre).
int RowAbove(double y) { return y < 0.5 ? -1 : static_cast<int>(y - 0.5); }

} // namespace

WideSteps WideLineSteps(int x1, int y1, int x2, int y2, int ratio, int width, int height)
{
    WideSteps s;
    // The centres of the end pixels in device pixels, and the pen's width relative to the length.
    const double r = ratio;
    const Point a { r * (x1 + 0.5), r * (y1 + 0.5) };
    const Point b { r * (x2 + 0.5), r * (y2 + 0.5) };
    const Point along = b - a;
    double pen = r / std::hypot(along.x, along.y);
    // The square caps: half the pen further at each end.
    Point p = a - Scaled(along, 0.5 * pen);
    Point q = b + Scaled(along, 0.5 * pen);
    const auto inside = [&](Point e) { return e.x >= 0 && e.x <= width && e.y >= 0 && e.y <= height; };
    if (!inside(p) || !inside(q))
        return s; // Qt cuts such a line to the image first
    {
        // The pen relative to the capped length.
        const Point before = a - b;
        const Point after = p - q;
        const double lengthAfter = after.x * after.x + after.y * after.y;
        if (lengthAfter == 0)
            return s;
        pen *= std::sqrt((before.x * before.x + before.y * before.y) / lengthAfter);
    }
    if (Flat(p.y, q.y) || Flat(p.x, q.x))
        return s; // a row or a column: bands of Qt's own
    if (p.y > q.y)
        std::swap(p, q);
    const Point halfPen = Scaled(q - p, 0.5 * pen);
    const Point across { halfPen.y, -halfPen.x };
    Point top, left, right, bottom;
    if (p.x < q.x) {
        top = p + across;
        left = p - across;
        right = q + across;
        bottom = q - across;
    } else {
        top = p - across;
        left = q - across;
        right = p + across;
        bottom = q + across;
    }
    top = Snapped(top);
    bottom = Snapped(bottom);
    left = Snapped(left);
    right = Snapped(right);
    const double topLeft = Slope(left - top), topRight = Slope(right - top);
    const double bottomLeft = Slope(bottom - left), bottomRight = Slope(bottom - right);

    s.written = true;
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): Qt's own first row, as ThinLineTest holds
    s.top = static_cast<int>(top.y + 0.5);
    s.leftCorner = RowAbove(left.y);
    s.rightCorner = RowAbove(right.y);
    s.bottom = RowAbove(bottom.y);
    // Where each edge crosses its first row's centre, half a pixel inwards: a pixel is in the row's
    // run when its centre lies between the edges.
    const double topRow = static_cast<float>(s.top) + 0.5f - top.y;
    s.leftTop = Fixed(top.x + 0.5 + topRow * topLeft);
    s.rightTop = Fixed(top.x - 0.5 + topRow * topRight);
    s.leftBottom = Fixed(left.x + 0.5 + (static_cast<float>(s.leftCorner) + 1.5f - left.y) * bottomLeft);
    s.rightBottom = Fixed(right.x - 0.5 + (static_cast<float>(s.rightCorner) + 1.5f - right.y) * bottomRight);
    s.leftTopStep = Fixed(topLeft);
    s.rightTopStep = Fixed(topRight);
    s.leftBottomStep = Fixed(bottomLeft);
    s.rightBottomStep = Fixed(bottomRight);
    return s;
}

} // namespace orvanta::thinline
