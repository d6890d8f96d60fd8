// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two glyphs above the view scroll bars, drawn pixel by pixel without antialiasing.

#include <QImage>

namespace assets {

// 66 x 29, three colours: the horizon disc seen at a slant, its radius to the south, and an S.
QImage DrawViewAzimuthGlyph();

// 66 x 29, black on white: an up-and-down arrow, a baseline and the line of sight between them.
QImage DrawViewTiltGlyph();

} // namespace assets
