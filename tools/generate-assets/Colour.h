// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Colours of the generator: linear light for mixing and lighting, sRGB (0 to 255) for the files.

#include <algorithm>
#include <cmath>

namespace assets {

struct Colour {
    double r = 0, g = 0, b = 0;
};

constexpr Colour operator+(Colour a, Colour b) { return { a.r + b.r, a.g + b.g, a.b + b.b }; }
constexpr Colour operator-(Colour a, Colour b) { return { a.r - b.r, a.g - b.g, a.b - b.b }; }
constexpr Colour operator*(Colour a, double k) { return { a.r * k, a.g * k, a.b * k }; }
constexpr Colour operator*(Colour a, Colour b) { return { a.r * b.r, a.g * b.g, a.b * b.b }; }

constexpr Colour Mix(Colour a, Colour b, double t) { return a + (b - a) * t; }

inline double SmoothStep(double edge0, double edge1, double x)
{
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// One sRGB channel, 0 to 255, to linear light 0 to 1, and back.
inline double ToLinear(double v)
{
    const double c = v / 255;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
inline double ToSrgb(double linear)
{
    const double c = std::clamp(linear, 0.0, 1.0);
    return 255 * (c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1 / 2.4) - 0.055);
}

// A colour written as sRGB bytes, in linear light.
inline Colour Srgb(double r, double g, double b) { return { ToLinear(r), ToLinear(g), ToLinear(b) }; }
inline Colour ToSrgb(Colour linear) { return { ToSrgb(linear.r), ToSrgb(linear.g), ToSrgb(linear.b) }; }

} // namespace assets
