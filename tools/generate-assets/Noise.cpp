// SPDX-License-Identifier: GPL-3.0-or-later
#include "Noise.h"

#include <cmath>

namespace assets {

namespace {

// Builds smooth random fields out of a hash of whole numbers. The 1D and 2D noise find the lattice
// cell round a point, hash its corners and blend them by a weight that this curve flattens at both
// ends, so slopes meet without creases at cell borders. The fractal sums stack such layers at
// doubling frequency. Nothing is stored between calls, so calls may come in any order.
double Fade(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }

} // namespace

double Hash(std::int64_t x, std::int64_t y, std::uint32_t seed)
{
    // splitmix64 of the packed lattice point: well mixed, and fixed by the integers alone.
    std::uint64_t z = static_cast<std::uint64_t>(x) * 0x9E3779B97F4A7C15ULL
        ^ static_cast<std::uint64_t>(y) * 0xC2B2AE3D27D4EB4FULL ^ (static_cast<std::uint64_t>(seed) << 32);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    z ^= z >> 31;
    // Dropping 11 bits leaves 53, which a double holds exactly, so the largest result stays just
    // below 1.
    return static_cast<double>(z >> 11) / 9007199254740992.0; // 2^53
}

double Noise1(double x, std::uint32_t seed)
{
    // Floor, not a cast, keeps negative x right: -0.25 lies in cell -1 at 0.75, before easing.
    const double fx = std::floor(x);
    const auto ix = static_cast<std::int64_t>(fx);
    const double t = Fade(x - fx);
    return Hash(ix, 0, seed) * (1 - t) + Hash(ix + 1, 0, seed) * t;
}

double Noise2(double x, double y, std::uint32_t seed)
{
    const double fx = std::floor(x), fy = std::floor(y);
    const auto ix = static_cast<std::int64_t>(fx), iy = static_cast<std::int64_t>(fy);
    const double tx = Fade(x - fx), ty = Fade(y - fy);
    const double top = Hash(ix, iy, seed) * (1 - tx) + Hash(ix + 1, iy, seed) * tx;
    const double bottom = Hash(ix, iy + 1, seed) * (1 - tx) + Hash(ix + 1, iy + 1, seed) * tx;
    return top * (1 - ty) + bottom * ty;
}

double Fractal1(double x, int octaves, std::uint32_t seed)
{
    double sum = 0, weight = 0.5, total = 0;
    for (int i = 0; i < octaves; ++i, x *= 2, weight /= 2) {
        sum += weight * Noise1(x, seed + static_cast<std::uint32_t>(i));
        total += weight;
    }
    // Four octaves weigh 0.9375 in total, and dividing restores the full range. With octaves at 0
    // this is 0/0, so pass at least 1.
    return sum / total;
}

double Fractal2(double x, double y, int octaves, std::uint32_t seed)
{
    double sum = 0, weight = 0.5, total = 0;
    for (int i = 0; i < octaves; ++i, x *= 2, y *= 2, weight /= 2) {
        sum += weight * Noise2(x, y, seed + static_cast<std::uint32_t>(i));
        total += weight;
    }
    return sum / total;
}

} // namespace assets
