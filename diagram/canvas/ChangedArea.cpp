// SPDX-License-Identifier: GPL-3.0-or-later
#include "diagram/canvas/ChangedArea.h"

#include <algorithm>
#include <cstdlib>

namespace orvanta {

namespace {

constexpr int tile = 16; // model pixels each way

} // namespace

PaintedOp PaintedOp::Clear(Double colour)
{
    PaintedOp op;
    op.kind = Kind::Clear;
    op.colour = colour;
    op.reach = Reach::All;
    return op;
}

PaintedOp PaintedOp::Stroke(int x1, int y1, int x2, int y2, int width, Double colour)
{
    PaintedOp op;
    op.kind = Kind::Stroke;
    op.values = { double(x1), double(y1), double(x2), double(y2), double(width) };
    op.colour = colour;
    op.reach = Reach::Line;
    op.from = QPoint(x1, y1);
    op.to = QPoint(x2, y2);
    op.width = width;
    return op;
}

PaintedOp PaintedOp::Fill(const QRect& pixels, Double colour)
{
    PaintedOp op;
    op.kind = Kind::Fill;
    op.values = { double(pixels.x()), double(pixels.y()), double(pixels.width()), double(pixels.height()) };
    op.colour = colour;
    op.reach = Reach::Box;
    op.box = pixels;
    return op;
}

PaintedOp PaintedOp::Frame(const QRect& bounds, int width, Double colour)
{
    PaintedOp op = Fill(bounds, colour);
    op.kind = Kind::Frame;
    op.values[4] = width;
    op.reach = Reach::Outline;
    op.width = width;
    return op;
}

PaintedOp PaintedOp::Ellipse(
    int cx, int cy, double a, double b, int reachX, int reachY, int width, Double outline, Double fill)
{
    PaintedOp op;
    op.kind = Kind::Ellipse;
    op.values = { double(cx), double(cy), a, b, double(width) };
    op.colour = outline;
    op.fill = fill;
    op.reach = Reach::Box;
    op.box = QRect(QPoint(cx - reachX, cy - reachY), QPoint(cx + reachX, cy + reachY)).adjusted(-1, -1, 1, 1);
    return op;
}

PaintedOp PaintedOp::Text(const QRect& line, std::string_view text, Single size, Double colour)
{
    PaintedOp op;
    op.kind = Kind::Text;
    op.values = { double(line.x()), double(line.y()) };
    op.colour = colour;
    op.size = size;
    op.text = text;
    op.reach = Reach::Box;
    const int margin = std::max(line.height(), 1); // overhanging glyphs, their smoothed edges
    op.box = line.adjusted(-margin, -margin, margin, margin);
    return op;
}

void ChangedArea::Resized(int w, int h)
{
    width = std::max(w, 0);
    height = std::max(h, 0);
    tilesAcross = (width + tile - 1) / tile;
    tilesDown = (height + tile - 1) / tile;
    wordsAcross = (tilesAcross + 63) / 64;
    tiles.assign(static_cast<std::size_t>(wordsAcross) * tilesDown, 0);
    all = true;
    picture.assign(1, PaintedOp::Clear(0)); // filled: a picture of its own, which no other repeats
    pictureKnown = false;
    shownLength = 0;
    clearedSinceTake = false;
    shown.clear();
    shownKnown = false;
}

void ChangedArea::Painted(PaintedOp op)
{
    if (op.kind == PaintedOp::Kind::Clear) {
        if (!clearedSinceTake) { // what the last Take saw, to compare the new picture with
            picture.resize(std::min(picture.size(), shownLength));
            shown.swap(picture);
            shownKnown = pictureKnown;
            clearedSinceTake = true;
        }
        picture.clear();
        picture.push_back(std::move(op));
        pictureKnown = true;
        return;
    }
    if (!clearedSinceTake)
        Mark(op);
    if (!pictureKnown)
        return;
    if (picture.size() == longest) {
        pictureKnown = false;
        picture.clear();
        return;
    }
    picture.push_back(std::move(op));
}

QRegion ChangedArea::Take()
{
    if (clearedSinceTake) {
        // Only the primitives from the first difference on, in either picture, changed pixels.
        std::fill(tiles.begin(), tiles.end(), 0);
        if (!shownKnown || !pictureKnown) {
            all = true;
        } else {
            const auto [was, is] = std::mismatch(shown.begin(), shown.end(), picture.begin(), picture.end());
            std::for_each(was, shown.end(), [this](const PaintedOp& op) { Mark(op); });
            std::for_each(is, picture.end(), [this](const PaintedOp& op) { Mark(op); });
        }
        clearedSinceTake = false;
        shown.clear();
    }
    shownLength = picture.size();
    QRegion changed;
    if (all) {
        changed = QRegion(0, 0, width, height);
    } else if (tilesAcross > 0) {
        changed = Region();
    }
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

void ChangedArea::Mark(const PaintedOp& op)
{
    switch (op.reach) {
    case PaintedOp::Reach::All:
        all = true;
        break;
    case PaintedOp::Reach::Box:
        MarkBox(op.box.left(), op.box.top(), op.box.right(), op.box.bottom());
        break;
    case PaintedOp::Reach::Line:
        MarkLine(op.from, op.to, op.width);
        break;
    case PaintedOp::Reach::Outline: {
        const QRect& b = op.box;
        const int w = op.width;
        MarkBox(b.left(), b.top(), b.right(), b.top() + w - 1);
        MarkBox(b.left(), b.bottom() - w + 1, b.right(), b.bottom());
        MarkBox(b.left(), b.top(), b.left() + w - 1, b.bottom());
        MarkBox(b.right() - w + 1, b.top(), b.right(), b.bottom());
        break;
    }
    }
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
