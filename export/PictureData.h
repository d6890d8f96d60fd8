// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture as one clipboard item: the SVG drawing, when there is one, and the bitmap in the
// program's PNG and in every other image format Qt writes. The drawing is written and the PNG made
// when a program first asks for them, and both are kept for the item's life, so a clipboard
// manager's request and every paste after it cost nothing more; the other formats are encoded on
// each request, as Qt encodes an image it holds. The next copy replaces the item, and with it what
// it kept.
//
// The item lists each format itself and holds no image for Qt to see (hasImage() is false): Qt's
// Wayland plugin encodes every image/* type of an item that holds an image with its own writers,
// the drawing included, and never asks the item. So every platform asks the item for its bytes, and
// the same state gives the same bytes on X11 and Wayland. The image itself is still answered to a
// reader in the program (QClipboard::image()).

#include <QByteArray>
#include <QImage>
#include <QMimeData>
#include <QStringList>
#include <functional>

namespace orvanta {

// The MIME types of the image formats Qt writes, image/png first, in the order Qt offers them beside
// an image it holds.
QStringList WrittenImageTypes();

class PictureData final : public QMimeData {
public:
    // drawing writes the SVG document, once, when it is first asked for; none: no drawing beside.
    PictureData(const QImage& image, std::function<QByteArray()> drawing);

    // image/svg+xml when there is a drawing, then WrittenImageTypes().
    QStringList formats() const override;

protected:
    QVariant retrieveData(const QString& mimeType, QMetaType type) const override;

private:
    QImage picture;
    mutable QByteArray png;
    mutable std::function<QByteArray()> writeDrawing; // until the drawing is written
    mutable QByteArray drawing;
    bool hasDrawing;
};

} // namespace orvanta
