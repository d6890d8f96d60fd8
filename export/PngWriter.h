// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// PNGs written with one filter for every row, which decode to the same pixels as Qt's own PNG of the
// image: 8-bit RGB for an opaque image, RGBA (not premultiplied) for one with an alpha channel,
// with the image's dots per metre. Qt's encoder tries every filter on every row, at zlib's level
// 6; a fixed filter makes writing or reading the file several times cheaper.

#include <QByteArray>

class QImage;

namespace orvanta {

// PNG's row filters used here: each byte as it is, or less the one above it.
enum class PngFilter { None = 0, Up = 2 };

// The picture copy's PNG, written for speed rather than for the last byte: each byte less the one
// above it, deflated at zlib's level 3, about a fifth of the work of Qt's encoder for a file half
// as large again.
QByteArray PngOf(const QImage& image);

// A PNG with the given filter, deflated at the given zlib level (0 to 9). The program's icons are
// stored unfiltered at level 9, which reads in half the time of Qt's own file.
QByteArray PngOf(const QImage& image, PngFilter filter, int level);

} // namespace orvanta
