// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Value noise from an integer hash: the same numbers on every run and every machine.

#include <cstdint>

namespace assets {

// A number in [0, 1) for each lattice point and seed.
double Hash(std::int64_t x, std::int64_t y, std::uint32_t seed);

// Smoothly interpolated lattice values, in [0, 1).
double Noise1(double x, std::uint32_t seed);
double Noise2(double x, double y, std::uint32_t seed);

// Octaves of noise, each twice the frequency and half the weight of the one before, in [0, 1).
double Fractal1(double x, int octaves, std::uint32_t seed);
double Fractal2(double x, double y, int octaves, std::uint32_t seed);

} // namespace assets
