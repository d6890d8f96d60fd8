// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/PictureData.h"

#include <QMetaType>

#include "export/PngWriter.h"

namespace orvanta {

namespace {

constexpr QLatin1String pngType("image/png");
constexpr QLatin1String svgType("image/svg+xml");
// Qt's name for the image itself; as bytes, Qt gives a PNG of it.
constexpr QLatin1String imageType("application/x-qt-image");

} // namespace

PictureData::PictureData(const QImage& image, std::function<QByteArray()> drawingWriter)
    : picture(image)
    , writeDrawing(std::move(drawingWriter))
    , hasDrawing(static_cast<bool>(writeDrawing))
{
    setImageData(image);
}

QStringList PictureData::formats() const
{
    QStringList list = QMimeData::formats();
    if (hasDrawing)
        list.append(svgType);
    return list;
}

QVariant PictureData::retrieveData(const QString& mimeType, QMetaType type) const
{
    const bool bytes = type == QMetaType::fromType<QByteArray>();
    if (mimeType == pngType || (mimeType == imageType && bytes)) {
        if (png.isEmpty()) {
            png = PngOf(picture);
            ++pngsMade;
        }
        return png;
    }
    if (mimeType == svgType && hasDrawing) {
        if (writeDrawing) {
            drawing = writeDrawing();
            writeDrawing = nullptr; // what it held is no longer needed
            ++drawingsWritten;
        }
        return drawing;
    }
    return QMimeData::retrieveData(mimeType, type);
}

} // namespace orvanta
