// SPDX-License-Identifier: GPL-3.0-or-later
#include "Icon.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "Colour.h"

namespace assets {

namespace {

// The ramp from the dark sky to the brightest corona, in sRGB; each step is a colour of the
// classic 16-colour palette.
constexpr std::array<Colour, 4> ramp { {
    { 0, 0, 0 }, // black
    { 128, 0, 0 }, // dark red
    { 128, 128, 0 }, // olive
    { 255, 255, 0 }, // yellow
} };

// Brightness of the corona at (x, y), the icon spanning -1 to 1 each way: 0 is black and
// ramp.size() - 1 the yellow of the ring.
double Corona(double x, double y)
{
    const double r = std::hypot(x, y);
    const double theta = std::atan2(y, x);
    constexpr double disc = 0.40, ringInner = 0.46, ringOuter = 0.60;
    if (r < disc)
        return 0;
    if (r < ringInner) // the limb: dark red and olive shading into the ring
        return 3 * SmoothStep(disc, ringInner, r);
    if (r < ringOuter)
        return 3;
    // Streamers: the corona reaches further at some angles than at others.
    const double streamer = 0.5 + 0.3 * std::cos(6 * theta + 0.4) + 0.2 * std::cos(10 * theta + 1.9);
    const double reach = 0.10 + 0.14 * streamer;
    return 3 * std::exp(-(r - ringOuter) / reach);
}

// The opacity at (x, y) in pixels from the top left: the corners are rounded with a radius of an
// eighth of the size, which at 32 pixels leaves out exactly three pixels in each corner.
double Opacity(double x, double y, int size)
{
    const double radius = size / 8.0;
    const double cx = std::clamp(x, radius, size - radius), cy = std::clamp(y, radius, size - radius);
    const double outside = std::hypot(x - cx, y - cy) - radius;
    return std::clamp(0.5 - outside, 0.0, 1.0);
}

Colour RampColour(double level)
{
    const double clamped = std::clamp(level, 0.0, static_cast<double>(ramp.size() - 1));
    const auto i = std::min(static_cast<std::size_t>(clamped), ramp.size() - 2);
    return Mix(ramp[i], ramp[i + 1], clamped - static_cast<double>(i));
}

// The corona level of a pixel, averaged over 4 x 4 points inside it.
double PixelLevel(int px, int py, int size)
{
    double sum = 0;
    for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx) {
            const double x = (px + (sx + 0.5) / 4) * 2 / size - 1;
            const double y = (py + (sy + 0.5) / 4) * 2 / size - 1;
            sum += Corona(x, y);
        }
    return sum / 16;
}

QImage DrawIndexed(int size)
{
    QImage image(size, size, QImage::Format_Indexed8);
    QList<QRgb> table { qRgba(0, 0, 0, 0) };
    for (const Colour& c : ramp)
        table.push_back(qRgb(static_cast<int>(c.r), static_cast<int>(c.g), static_cast<int>(c.b)));
    image.setColorTable(table);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const bool opaque = Opacity(x + 0.5, y + 0.5, size) >= 0.5;
            const double level = PixelLevel(x, y, size);
            image.setPixel(x, y, opaque ? 1 + static_cast<uint>(std::lround(level)) : 0);
        }
    return image;
}

QImage DrawSmooth(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            double alpha = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx)
                    alpha += Opacity(x + (sx + 0.5) / 4, y + (sy + 0.5) / 4, size) / 16;
            const Colour c = RampColour(PixelLevel(x, y, size));
            image.setPixel(x, y,
                qRgba(static_cast<int>(std::lround(c.r)), static_cast<int>(std::lround(c.g)),
                    static_cast<int>(std::lround(c.b)), static_cast<int>(std::lround(255 * alpha))));
        }
    return image;
}

} // namespace

QImage DrawIcon(int size) { return size <= 32 ? DrawIndexed(size) : DrawSmooth(size); }

} // namespace assets
