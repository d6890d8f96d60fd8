// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A primitive as the image surface is given it (diagram/canvas/Surface.h), in model pixels, and a
// picture: the primitives of a drawing in order. The image canvas keeps the picture its image
// holds, to know a drawing that repeats it, and to tell which part of the image a drawing that
// differs changed (diagram/canvas/ChangedArea.h).

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "state/Types.h"

namespace orvanta {

struct Primitive {
    enum class Kind : std::uint8_t { Clear, Stroke, Fill, Frame, Ellipse, Text };
    Kind kind = Kind::Clear;
    // The numbers of its surface call: Stroke x1, y1, x2, y2, width; Fill x, y, width, height; Frame
    // x, y, width, height, pen width; Ellipse cx, cy, pen width; Text x, top.
    std::array<int, 5> n {};
    double a = 0, b = 0; // an ellipse's half-axes
    Double colour = 0;
    std::optional<Double> fill {}; // an ellipse's
    Single fontSize = 0;
    std::string text {};

    // Equal primitives paint the same pixels, whatever the drawing read to give them (0 and -0 too:
    // every number is read by its value).
    bool operator==(const Primitive&) const = default;
};

using Picture = std::vector<Primitive>;

} // namespace orvanta
