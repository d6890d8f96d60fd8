// SPDX-License-Identifier: GPL-3.0-or-later
#include "Glyphs.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace assets {

namespace {

constexpr int glyphWidth = 66, glyphHeight = 29;
constexpr uint white = 0, black = 1, silver = 2;

QImage Blank(const QList<QRgb>& table)
{
    QImage image(glyphWidth, glyphHeight, QImage::Format_Indexed8);
    image.setColorTable(table);
    image.fill(white);
    for (int x = 0; x < glyphWidth; ++x) {
        image.setPixel(x, 0, black);
        image.setPixel(x, glyphHeight - 1, black);
    }
    for (int y = 0; y < glyphHeight; ++y) {
        image.setPixel(0, y, black);
        image.setPixel(glyphWidth - 1, y, black);
    }
    return image;
}

// Bresenham's line, both end points included.
void Line(QImage& image, int x0, int y0, int x1, int y1, uint colour)
{
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int error = dx + dy;
    for (;;) {
        image.setPixel(x0, y0, colour);
        if (x0 == x1 && y0 == y1)
            return;
        const int e2 = 2 * error;
        if (e2 >= dy) {
            error += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            error += dx;
            y0 += sy;
        }
    }
}

// Pixels drawn from rows of text: '#' is set, anything else left alone.
template <std::size_t Rows>
void Bitmap(QImage& image, int left, int top, const std::array<std::string_view, Rows>& rows, uint colour)
{
    for (std::size_t y = 0; y < Rows; ++y)
        for (std::size_t x = 0; x < rows[y].size(); ++x)
            if (rows[y][x] == '#')
                image.setPixel(left + static_cast<int>(x), top + static_cast<int>(y), colour);
}

} // namespace

QImage DrawViewAzimuthGlyph()
{
    QImage image = Blank({ qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(192, 192, 192) });

    // The disc: pixels whose centres lie inside the ellipse; those with a neighbour outside it,
    // across or down, form the outline.
    constexpr double cx = 37, cy = 14, a = 25.5, b = 10.5;
    auto inside = [&](int x, int y) {
        const double u = (x - cx) / a, v = (y - cy) / b;
        return u * u + v * v <= 1;
    };
    for (int y = 1; y < glyphHeight - 1; ++y)
        for (int x = 1; x < glyphWidth - 1; ++x) {
            if (!inside(x, y))
                continue;
            const bool edge
                = !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
            image.setPixel(x, y, edge ? black : silver);
        }

    // The radius towards the viewer's lower left, where south lies, ending inside the outline.
    constexpr double angle = 0.75 * 3.14159265358979323846; // from the disc's east, clockwise on screen
    int ex = static_cast<int>(std::lround(cx + a * std::cos(angle)));
    int ey = static_cast<int>(std::lround(cy + b * std::sin(angle)));
    while (image.pixelIndex(ex, ey) != silver) { // step back from the outline onto the disc
        ex += ex < cx ? 1 : -1;
        if (image.pixelIndex(ex, ey) != silver)
            ey += ey > cy ? -1 : 1;
    }
    Line(image, static_cast<int>(cx), static_cast<int>(cy), ex, ey, white);

    Bitmap<8>(image, 3, 18,
        { {
            ".####.",
            "##..##",
            "##....",
            ".####.",
            "....##",
            "....##",
            "##..##",
            ".####.",
        } },
        black);
    return image;
}

QImage DrawViewTiltGlyph()
{
    QImage image = Blank({ qRgb(255, 255, 255), qRgb(0, 0, 0) });
    constexpr int arrowX = 6, arrowTop = 3, arrowBottom = 22, baseY = 25, left = 3, right = 62;

    // The up-and-down arrow, with solid heads, standing just clear of the baseline.
    Line(image, arrowX, arrowTop, arrowX, arrowBottom, black);
    for (int i = 1; i <= 3; ++i) {
        Line(image, arrowX - i, arrowTop + i, arrowX + i, arrowTop + i, black);
        Line(image, arrowX - i, arrowBottom - i, arrowX + i, arrowBottom - i, black);
    }

    // The baseline, and the line of sight sloping down to its right end from two fifths of the
    // way up the arrow.
    Line(image, left, baseY, right, baseY, black);
    const int sightY = arrowBottom - static_cast<int>(std::lround(0.4 * (arrowBottom - arrowTop)));
    Line(image, arrowX, sightY, right, baseY, black);
    return image;
}

} // namespace assets
