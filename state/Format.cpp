// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/Format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

namespace orvanta {

namespace {

struct Placeholder {
    std::string_view prefix, suffix;
    int integerDigits = 0;
    int decimals = 0;
};

// The run of zeros and the point is the number; what stands around it is copied.
Placeholder Parse(std::string_view pattern)
{
    const auto first = pattern.find_first_of("0.");
    if (first == std::string_view::npos)
        return { pattern, {}, 0, 0 };
    auto last = pattern.find_first_not_of("0.", first);
    if (last == std::string_view::npos)
        last = pattern.size();
    const auto number = pattern.substr(first, last - first);
    const auto point = number.find('.');
    const auto whole = number.substr(0, point);
    const auto fraction = point == std::string_view::npos ? std::string_view {} : number.substr(point + 1);
    return { pattern.substr(0, first), pattern.substr(last),
        static_cast<int>(std::count(whole.begin(), whole.end(), '0')),
        static_cast<int>(std::count(fraction.begin(), fraction.end(), '0')) };
}

// Digits needed after the point to write a finite double exactly.
int ExactDecimals(double magnitude)
{
    if (magnitude == 0)
        return 0;
    int exponent = 0;
    std::frexp(magnitude, &exponent); // magnitude = f x 2^exponent, f in [0.5, 1)
    return std::clamp(53 - exponent, 0, 1074);
}

// The magnitude times 10^decimals rounded to a whole number, ties away from zero, computed
// exactly in 64-bit integers: magnitude = m x 2^e with m below 2^53. Fails (nullopt) where the
// product would not fit, which only very large values or many decimals reach.
std::optional<std::uint64_t> ScaledExactly(double magnitude, int decimals)
{
    if (decimals > 3 || magnitude >= 0x1p53)
        return std::nullopt;
    int exponent = 0;
    const double fraction = std::frexp(magnitude, &exponent);
    const auto m = static_cast<std::uint64_t>(std::ldexp(fraction, 53)); // exact
    std::uint64_t scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    const std::uint64_t product = m * scale; // below 2^63
    const int shift = 53 - exponent; // magnitude = m / 2^shift
    if (shift <= 0)
        return product << -shift; // a whole number: nothing to round (and below 2^63)
    if (shift >= 64)
        return std::uint64_t { 0 }; // below half a unit of the last decimal
    const std::uint64_t whole = product >> shift;
    const std::uint64_t rest = product & ((std::uint64_t { 1 } << shift) - 1);
    const std::uint64_t half = std::uint64_t { 1 } << (shift - 1);
    return whole + (rest >= half ? 1 : 0);
}

// The rounded digits, integer part and decimals, of the exact value: the fast exact path for
// ordinary values, else the full decimal expansion rounded by hand.
std::pair<std::string, std::string> RoundedDigits(double magnitude, int decimals)
{
    if (const auto scaled = ScaledExactly(magnitude, decimals)) {
        std::string all = std::to_string(*scaled);
        if (static_cast<int>(all.size()) <= decimals)
            all.insert(0, decimals + 1 - all.size(), '0');
        return { all.substr(0, all.size() - decimals), all.substr(all.size() - decimals) };
    }

    const int exact = std::max(ExactDecimals(magnitude), decimals + 1);
    std::array<char, 1500> buffer;
    const auto [end, ec] = std::to_chars(
        buffer.data(), buffer.data() + buffer.size(), magnitude, std::chars_format::fixed, exact);
    const std::string digits(buffer.data(), ec == std::errc {} ? end : buffer.data());

    const auto point = digits.find('.');
    std::string whole = digits.substr(0, point);
    std::string fraction = point == std::string::npos ? std::string {} : digits.substr(point + 1);
    const bool roundUp = static_cast<int>(fraction.size()) > decimals && fraction[decimals] >= '5';
    fraction.resize(decimals, '0');
    if (roundUp) {
        std::string all = whole + fraction;
        int i = static_cast<int>(all.size()) - 1;
        for (; i >= 0 && all[i] == '9'; --i)
            all[i] = '0';
        if (i < 0)
            all.insert(all.begin(), '1');
        else
            ++all[i];
        whole = all.substr(0, all.size() - decimals);
        fraction = all.substr(all.size() - decimals);
    }
    return { whole, fraction };
}

} // namespace

std::string FormatPattern(double value, std::string_view pattern)
{
    const Placeholder p = Parse(pattern);
    if (!std::isfinite(value))
        return std::string(p.prefix)
            + (std::isnan(value) ? "NaN"
                    : value < 0  ? "-Inf"
                                 : "Inf")
            + std::string(p.suffix);

    const bool negative = value < 0; // negative zero is not below zero
    auto [whole, fraction] = RoundedDigits(std::fabs(value), p.decimals);

    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size()));
    if (static_cast<int>(whole.size()) < p.integerDigits)
        whole.insert(0, p.integerDigits - whole.size(), '0');

    std::string text(p.prefix);
    if (negative)
        text += '-';
    text += whole;
    if (p.decimals > 0)
        text += '.' + fraction;
    text += p.suffix;
    return text;
}

} // namespace orvanta
