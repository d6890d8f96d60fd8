// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pattern formatter through which every number reaches the screen and the clipboard.

#include <string>
#include <string_view>

namespace orvanta {

// Writes value with a pattern such as "0.00", "0.0  ", "00", " 0" or "0 ": the zeros before the
// point give the least number of integer digits, the zeros after it the number of decimals, and
// every other character is copied as it stands. The exact value is rounded to those decimals with
// ties away from zero; a negative value keeps its minus sign even when it rounds to zero, while
// negative zero is written without one. The decimal separator is always a point, whatever the
// locale.
std::string FormatPattern(double value, std::string_view pattern);

} // namespace orvanta
