// SPDX-License-Identifier: GPL-3.0-or-later
#include "Palette.h"

#include <algorithm>
#include <array>
#include <limits>
#include <numeric>

namespace assets {

namespace {

// Colours are compared, averaged and dithered in Oklab, where equal distances look about equally
// different: lightness L, and a and b for green-red and blue-yellow.
Colour ToOklab(const Colour& srgb)
{
    // The matrices need linear light, so the sRGB curve is undone first. The result reuses Colour
    // with other meanings: r holds L, g holds a and b holds b.
    const double r = ToLinear(srgb.r), g = ToLinear(srgb.g), b = ToLinear(srgb.b);
    const double l = std::cbrt(0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * b);
    const double m = std::cbrt(0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b);
    const double s = std::cbrt(0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b);
    return { 0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s,
        1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s,
        0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s };
}

// Runs the steps of ToOklab backwards, with cubes undoing the cube roots. A channel can land
// outside 0 to 255, so FitPalette clamps afterwards.
Colour FromOklab(const Colour& lab)
{
    const double l = std::pow(lab.r + 0.3963377774 * lab.g + 0.2158037573 * lab.b, 3);
    const double m = std::pow(lab.r - 0.1055613458 * lab.g - 0.0638541728 * lab.b, 3);
    const double s = std::pow(lab.r - 0.0894841775 * lab.g - 1.2914855480 * lab.b, 3);
    return { ToSrgb(4.0767416621 * l - 3.3077115913 * m + 0.2309699292 * s),
        ToSrgb(-1.2684380046 * l + 2.6097574011 * m - 0.3413193965 * s),
        ToSrgb(-0.0041960771 * l - 0.7034186147 * m + 1.7076147010 * s) };
}

std::vector<Colour> ToOklab(const std::vector<Colour>& srgb)
{
    std::vector<Colour> lab;
    lab.reserve(srgb.size());
    for (const Colour& c : srgb)
        lab.push_back(ToOklab(c));
    return lab;
}

// Weights for L, a and b, in that order. Distance and MakeBox share them, so boxes are split by
// the same measure that later picks the nearest colour.
constexpr std::array<double, 3> weight { 1, 1, 1 };

double Channel(const Colour& c, int axis) { return axis == 0 ? c.r : axis == 1 ? c.g : c.b; }

double Distance(const Colour& a, const Colour& b)
{
    const double dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
    return weight[0] * dr * dr + weight[1] * dg * dg + weight[2] * db * db;
}

// Returns an index into the palette. The strict comparison gives ties to the lowest index, which
// keeps results repeatable. The palette must not be empty, as 0 would then index nothing.
int Nearest(const std::vector<Colour>& palette, const Colour& c)
{
    int best = 0;
    double bestDistance = std::numeric_limits<double>::max();
    for (int i = 0; i < static_cast<int>(palette.size()); ++i) {
        const double d = Distance(palette[static_cast<std::size_t>(i)], c);
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

// A group of pixels that will become one palette colour. Each pixel belongs to exactly one box at
// a time.
struct Box {
    std::vector<int> members; // indices into the picture's pixels
    double error = 0; // weighted squared distance of the members from their mean
    int axis = 0; // the channel of the largest weighted spread
};

// Gathers the sums in one pass over the members, which must not be empty because the mean divides
// by their number.
Box MakeBox(const std::vector<Colour>& pixels, std::vector<int> members)
{
    Box box;
    box.members = std::move(members);
    Colour sum, sumSquares;
    for (int i : box.members) {
        const Colour& c = pixels[static_cast<std::size_t>(i)];
        sum = sum + c;
        sumSquares = sumSquares + c * c;
    }
    const double n = static_cast<double>(box.members.size());
    const Colour mean = sum * (1 / n);
    // The mean of the squares less the square of the mean. For values 0 and 1 that is 0.5 - 0.25 =
    // 0.25, and times n = 2 it gives an error of 0.5.
    const Colour variance = sumSquares * (1 / n) - mean * mean;
    const std::array<double, 3> spread { weight[0] * variance.r, weight[1] * variance.g,
        weight[2] * variance.b };
    box.axis = static_cast<int>(std::max_element(spread.begin(), spread.end()) - spread.begin());
    // Multiplying by n turns the average into a total, so a large box with a modest spread can
    // outrank a tiny one with a wide spread.
    box.error = (spread[0] + spread[1] + spread[2]) * n;
    return box;
}

// Starts with one box of all pixels and keeps halving the box with the largest error until there
// are enough, then averages each box into a colour.
std::vector<Colour> MedianCut(const std::vector<Colour>& pixels, int count)
{
    std::vector<int> all(pixels.size());
    std::iota(all.begin(), all.end(), 0);
    std::vector<Box> boxes { MakeBox(pixels, std::move(all)) };
    while (static_cast<int>(boxes.size()) < count) {
        const auto worst = std::max_element(
            boxes.begin(), boxes.end(), [](const Box& a, const Box& b) { return a.error < b.error; });
        // If even the worst box has no spread, or just one pixel, splitting gains nothing, and the
        // palette ends up with fewer than count colours.
        if (worst->error <= 0 || worst->members.size() < 2)
            break;
        // Moved out before the erase, which shifts later boxes down and leaves the iterator
        // unusable.
        Box box = std::move(*worst);
        boxes.erase(worst);
        const int axis = box.axis;
        auto key = [&](int i) { return Channel(pixels[static_cast<std::size_t>(i)], axis); };
        // Stable, so pixels with equal keys keep their order and the cut falls in the same place
        // on every run.
        std::stable_sort(
            box.members.begin(), box.members.end(), [&](int a, int b) { return key(a) < key(b); });
        // Cuts by number of pixels, not by value: 5 members become 2 and 3. With at least 2
        // members neither half is empty.
        const auto middle = box.members.begin() + static_cast<std::ptrdiff_t>(box.members.size() / 2);
        boxes.push_back(MakeBox(pixels, std::vector<int>(box.members.begin(), middle)));
        boxes.push_back(MakeBox(pixels, std::vector<int>(middle, box.members.end())));
    }
    std::vector<Colour> palette;
    for (const Box& box : boxes) {
        Colour sum;
        for (int i : box.members)
            sum = sum + pixels[static_cast<std::size_t>(i)];
        palette.push_back(sum * (1.0 / static_cast<double>(box.members.size())));
    }
    return palette;
}

} // namespace

std::vector<Colour> FitPalette(const Picture& picture, int count)
{
    const std::vector<Colour> pixels = ToOklab(picture.pixels);
    std::vector<Colour> palette = MedianCut(pixels, count);
    // Lloyd's rounds move each colour to the mean of the pixels nearest to it.
    for (int round = 0; round < 8; ++round) {
        // Fresh sums each round. The palette changes only after all pixels are assigned, so every
        // pixel in a round is compared with the same colours.
        std::vector<Colour> sum(palette.size());
        std::vector<double> members(palette.size(), 0);
        for (const Colour& c : pixels) {
            const auto k = static_cast<std::size_t>(Nearest(palette, c));
            sum[k] = sum[k] + c;
            members[k] += 1;
        }
        // A colour that attracted no pixels stays where it was, which also avoids dividing by
        // zero.
        for (std::size_t k = 0; k < palette.size(); ++k)
            if (members[k] > 0)
                palette[k] = sum[k] * (1 / members[k]);
    }
    // Whole numbers in range let Dither cast the channels to int without loss. Rounding may make
    // two entries equal; they are not merged.
    for (Colour& c : palette) {
        c = FromOklab(c);
        c = { std::round(std::clamp(c.r, 0.0, 255.0)), std::round(std::clamp(c.g, 0.0, 255.0)),
            std::round(std::clamp(c.b, 0.0, 255.0)) };
    }
    // Dark colours first: a stable order that also reads well in an image viewer.
    std::stable_sort(palette.begin(), palette.end(),
        [](const Colour& a, const Colour& b) { return a.r + a.g + a.b < b.r + b.g + b.b; });
    return palette;
}

QImage Dither(const Picture& picture, const std::vector<Colour>& palette)
{
    // Each pixel is a one-byte index, so the palette may hold at most 256 colours.
    QImage image(picture.width, picture.height, QImage::Format_Indexed8);
    QList<QRgb> table;
    for (const Colour& c : palette)
        table.push_back(qRgb(static_cast<int>(c.r), static_cast<int>(c.g), static_cast<int>(c.b)));
    image.setColorTable(table);
    // Same order as the colour table, so an index found here is also the right index in the image.
    const std::vector<Colour> lab = ToOklab(palette);
    const std::vector<Colour> pixels = ToOklab(picture.pixels);

    const int w = picture.width;
    // Running colours for this row and the one below, with a spare cell at each end. Error pushed
    // past an edge lands there, so the loop needs no bounds checks.
    std::vector<Colour> row(static_cast<std::size_t>(w) + 2), next(static_cast<std::size_t>(w) + 2);
    auto at = [](std::vector<Colour>& v, int x) -> Colour& {
        const int index = x + 1; // x runs from -1 to w
        return v[static_cast<std::size_t>(index)];
    };
    for (int y = 0; y < picture.height; ++y) {
        // The row already holds the error passed down from the row above; the picture's own
        // colours are added on top.
        for (int x = 0; x < w; ++x)
            at(row, x) = at(row, x) + pixels[static_cast<std::size_t>(y) * w + x];
        const bool leftToRight = y % 2 == 0;
        // Odd rows run right to left, and the error weights below are mirrored through step, so
        // error does not drift to one side.
        const int step = leftToRight ? 1 : -1;
        for (int i = 0; i < w; ++i) {
            const int x = leftToRight ? i : w - 1 - i;
            // Clamped to the range of real colours, so that a run of error cannot grow without end.
            const Colour& wanted = at(row, x);
            const Colour clamped { std::clamp(wanted.r, 0.0, 1.0), std::clamp(wanted.g, -0.4, 0.4),
                std::clamp(wanted.b, -0.4, 0.4) };
            const int k = Nearest(lab, clamped);
            image.setPixel(x, y, static_cast<uint>(k));
            // Measured from the clamped colour, so whatever the clamp cut off is dropped. The four
            // shares add up to 16/16: an error of 0.08 in L passes on 0.035, 0.015, 0.025 and
            // 0.005.
            const Colour error = clamped - lab[static_cast<std::size_t>(k)];
            at(row, x + step) = at(row, x + step) + error * (7.0 / 16);
            at(next, x - step) = at(next, x - step) + error * (3.0 / 16);
            at(next, x) = at(next, x) + error * (5.0 / 16);
            at(next, x + step) = at(next, x + step) + error * (1.0 / 16);
        }
        // The row below becomes the current one, and the old buffer is zeroed for reuse; without
        // that, stale colours would be added to a later row.
        row.swap(next);
        std::fill(next.begin(), next.end(), Colour {});
    }
    return image;
}

} // namespace assets
