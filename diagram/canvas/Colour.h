// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The canvases' colours: packed RGB values (red + 256 x green + 65536 x blue) as Qt colours.

#include <QColor>
#include <algorithm>
#include <cstdint>

#include "state/Types.h"

namespace orvanta {

// A packed RGB value as an opaque QColor; a value outside the 24 bits is held at the nearest end.
inline QColor ToQColor(Double rgb)
{
    const auto packed = static_cast<std::uint32_t>(std::clamp(rgb, 0.0, 16777215.0));
    return QColor(static_cast<int>(packed & 0xff), static_cast<int>((packed >> 8) & 0xff),
        static_cast<int>((packed >> 16) & 0xff));
}

} // namespace orvanta
