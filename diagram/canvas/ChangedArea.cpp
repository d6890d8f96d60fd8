// SPDX-License-Identifier: GPL-3.0-or-later
#include "diagram/canvas/ChangedArea.h"

#include <algorithm>
#include <cstdlib>

#include "diagram/canvas/PixelGeometry.h"

namespace orvanta {

namespace {

constexpr int tile = 16; // model pixels each way

} // namespace

void ChangedArea::Resized(int w, int h)
{
    width = std::max(w, 0);
    height = std::max(h, 0);
    tilesAcross = (width + tile - 1) / tile;
    tilesDown = (height + tile - 1) / tile;
    wordsAcross = (tilesAcross + 63) / 64;
    tiles.assign(static_cast<std::size_t>(wordsAcross) * tilesDown, 0);
    all = true;
}

void ChangedArea::Reached(const Primitive& p, QSize textLine)
{
    const auto& n = p.n;
    switch (p.kind) {
    case Primitive::Kind::Clear:
        all = true;
        break;
    case Primitive::Kind::Stroke:
        MarkLine(QPoint(n[0], n[1]), QPoint(n[2], n[3]), n[4]);
        break;
    case Primitive::Kind::Fill:
        MarkBox(n[0], n[1], n[0] + n[2] - 1, n[1] + n[3] - 1);
        break;
    case Primitive::Kind::Frame: { // bands of the pen's width inside the edges
        const int left = n[0], top = n[1], right = n[0] + n[2] - 1, bottom = n[1] + n[3] - 1, w = n[4];
        MarkBox(left, top, right, top + w - 1);
        MarkBox(left, bottom - w + 1, right, bottom);
        MarkBox(left, top, left + w - 1, bottom);
        MarkBox(right - w + 1, top, right, bottom);
        break;
    }
    case Primitive::Kind::Ellipse: {
        const int reachX = raster::HalfExtent(p.a, n[2]) + 1, reachY = raster::HalfExtent(p.b, n[2]) + 1;
        MarkBox(n[0] - reachX, n[1] - reachY, n[0] + reachX, n[1] + reachY);
        break;
    }
    case Primitive::Kind::Text: {
        if (p.text.empty())
            break;
        const int margin = std::max(textLine.height(), 1); // overhanging glyphs, their smoothed edges
        MarkBox(n[0] - margin, n[1] - margin, n[0] + textLine.width() - 1 + margin,
            n[1] + textLine.height() - 1 + margin);
        break;
    }
    }
}

QRegion ChangedArea::Take()
{
    QRegion changed;
    if (all)
        changed = QRegion(0, 0, width, height);
    else if (tilesAcross > 0)
        changed = Region();
    all = false;
    std::fill(tiles.begin(), tiles.end(), 0);
    return changed;
}

// The touched tiles as a region: along each row of tiles, runs of touched tiles with gaps of up to
// two tiles filled (fewer, longer rectangles are cheaper for the window to merge and paint), and
// rows with the same runs in one band.
QRegion ChangedArea::Region() const
{
    constexpr int gap = 2;
    std::vector<QRect> rects;
    std::vector<std::pair<int, int>> runs, above; // first and one-past tile of each run
    int bandTop = 0;
    const auto flush = [&](int bandBottom) { // the band of rows bandTop..bandBottom - 1 with the runs above
        for (const auto& [first, last] : above)
            rects.push_back(
                QRect(first * tile, bandTop * tile, (last - first) * tile, (bandBottom - bandTop) * tile)
                & QRect(0, 0, width, height));
    };
    const int rows = tilesDown;
    for (int row = 0; row < rows; ++row) {
        const std::uint64_t* words = tiles.data() + static_cast<std::size_t>(row) * wordsAcross;
        runs.clear();
        for (int x = 0; x < tilesAcross; ++x) {
            if (!(words[x / 64] >> (x % 64) & 1))
                continue;
            if (!runs.empty() && x - runs.back().second <= gap)
                runs.back().second = x + 1;
            else
                runs.emplace_back(x, x + 1);
        }
        if (runs != above) {
            flush(row);
            above.swap(runs);
            bandTop = row;
        }
    }
    flush(rows);
    QRegion region;
    region.setRects(rects.data(), static_cast<int>(rects.size()));
    return region;
}

void ChangedArea::MarkBox(int left, int top, int right, int bottom)
{
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, width - 1);
    bottom = std::min(bottom, height - 1);
    if (all || left > right || top > bottom)
        return;
    const int first = left / tile, last = right / tile;
    for (int w = first / 64; w <= last / 64; ++w) {
        // The tiles first..last that fall in word w, as its bits.
        const int from = std::max(first, w * 64) - w * 64, to = std::min(last, w * 64 + 63) - w * 64;
        const std::uint64_t bits = (~std::uint64_t(0) >> (63 - (to - from))) << from;
        std::uint64_t* word = tiles.data() + static_cast<std::size_t>(top / tile) * wordsAcross + w;
        for (int row = top / tile; row <= bottom / tile; ++row, word += wordsAcross)
            *word |= bits;
    }
}

// A stroke stays within half its width and a pixel (the square caps, the rounding at a ratio above
// 1) of the segment between its end pixels: pieces of the segment no longer than two tiles, their
// ends rounded to whole pixels (one more pixel), each with that margin, hold it.
void ChangedArea::MarkLine(QPoint from, QPoint to, int w)
{
    const int margin = w / 2 + 2;
    const int dx = to.x() - from.x(), dy = to.y() - from.y();
    const int steps = std::max(std::abs(dx), std::abs(dy)) / (2 * tile) + 1;
    int x = from.x(), y = from.y();
    for (int i = 1; i <= steps; ++i) {
        const int nx = from.x() + dx * i / steps, ny = from.y() + dy * i / steps;
        MarkBox(std::min(x, nx) - margin, std::min(y, ny) - margin, std::max(x, nx) + margin,
            std::max(y, ny) + margin);
        x = nx;
        y = ny;
    }
}

} // namespace orvanta
