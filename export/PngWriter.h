// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture copy's PNG, which decodes to the same pixels as Qt's own PNG of the image: 8-bit RGB
// for an opaque image, RGBA (not premultiplied) for one with an alpha channel, with the image's dots
// per metre. Qt's encoder tries every filter on every row, at zlib's level 6; one filter for every
// row makes writing it several times cheaper.

#include <QByteArray>

class QImage;

namespace orvanta {

// Written for speed rather than for the last byte: each byte less the one above it, deflated at
// zlib's level 3, about a fifth of the work of Qt's encoder for a file half as large again.
QByteArray PngOf(const QImage& image);

} // namespace orvanta
