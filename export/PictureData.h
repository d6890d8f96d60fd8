// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture as one clipboard item: the bitmap, with its PNG made when a program first asks for
// one, and beside it an SVG drawing written when a program first asks for it. Both are kept for
// the item's life, so a clipboard manager's request and every paste after it cost nothing more;
// the next copy replaces the item, and with it what it kept. The item offers the same formats as
// QMimeData with the image and the drawing set.

#include <QByteArray>
#include <QImage>
#include <QMimeData>
#include <functional>

namespace orvanta {

class PictureData final : public QMimeData {
public:
    // drawing writes the SVG document, once, when it is first asked for; none: no drawing beside.
    PictureData(const QImage& image, std::function<QByteArray()> drawing);

    QStringList formats() const override;

    // How many times each was made, for the tests.
    int PngsMade() const { return pngsMade; }
    int DrawingsWritten() const { return drawingsWritten; }

protected:
    QVariant retrieveData(const QString& mimeType, QMetaType type) const override;

private:
    QImage picture;
    mutable QByteArray png;
    mutable std::function<QByteArray()> writeDrawing; // until the drawing is written
    mutable QByteArray drawing;
    bool hasDrawing;
    mutable int pngsMade = 0;
    mutable int drawingsWritten = 0;
};

} // namespace orvanta
