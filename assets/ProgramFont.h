// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's one sans font, narrow enough for every caption to fit its control; Debian's
// fonts-liberation2 provides it. The window, the canvases and the tests all use it, so that text
// metrics never depend on what else the desktop has installed.

namespace orvanta {

inline constexpr const char* programFontFamily = "Liberation Sans";

} // namespace orvanta
