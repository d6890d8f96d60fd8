// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's four value types: Single is float, Integer std::int16_t, Double double, String
// UTF-8 std::string. Every layer counts in them, the controls and canvases included, which know
// nothing else of the State record.

#include <cstdint>
#include <string>

namespace orvanta {

using Single = float;
using Integer = std::int16_t;
using Double = double;
using String = std::string;

} // namespace orvanta
