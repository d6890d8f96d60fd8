// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing opaque pixels straight into a canvas image, where the pixels are known to be exactly those
// QPainter would paint: the thin lines of diagram/canvas/ThinLine.h. Cheaper than the painter's
// span machinery by an order of magnitude for the one-pixel lines of the diagram.

#include <QColor>
#include <QImage>

namespace orvanta::pixels {

// True for the formats written here (32-bit, the pixel being the opaque QRgb).
bool Writable(const QImage& image);

// Qt's one-pixel aliased line with square caps from model pixel (x1, y1) to (x2, y2) (both
// coordinates differ), in an image of a whole device pixel ratio. False, and nothing written, for a
// line at a ratio above 1 that leaves the image: the painter draws that one.
bool ThinLine(QImage& image, int ratio, int x1, int y1, int x2, int y2, QRgb colour);

} // namespace orvanta::pixels
