// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's pictures (assets/Assets.h) read from the resources, and its icon. Each picture is
// a PNG or a BMP, and Qt's own reader of that format reads it: a picture read by name alone first
// has Qt load every image plugin it has (SVG, JPEG, GIF and the rest, with their libraries) to ask
// which of them can read it.

#include <QIcon>
#include <QImage>
#include <QString>

namespace orvanta {

// The picture at a resource path (one of assets/Assets.h, say); a null image if it cannot be read.
QImage ReadPicture(const QString& path);

// The program's icon, as the desktop's icon theme has it (installed with the program), or else
// the one compiled in, at every size of iconPaths.
QIcon ProgramIcon();

} // namespace orvanta
