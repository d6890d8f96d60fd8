// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/PictureData.h"

#include <QBuffer>
#include <QImageWriter>

#include "export/PngWriter.h"

namespace orvanta {

namespace {

constexpr QLatin1String pngType("image/png");
constexpr QLatin1String svgType("image/svg+xml");
// Qt's name for the image itself, which a reader in the program asks for as a QImage.
constexpr QLatin1String imageType("application/x-qt-image");

// The image in the format that type names, written as Qt writes an image it holds for that type.
QByteArray Encoded(const QImage& image, const QString& type)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, type.mid(type.indexOf(u'/') + 1).toLatin1().toUpper().constData());
    return bytes;
}

} // namespace

QStringList WrittenImageTypes()
{
    QStringList types;
    for (const QByteArray& format : QImageWriter::supportedImageFormats())
        types.append(QStringLiteral("image/") + QString::fromLatin1(format.toLower()));
    if (const qsizetype png = types.indexOf(pngType); png > 0)
        types.move(png, 0);
    return types;
}

PictureData::PictureData(const QImage& image, std::function<QByteArray()> drawingWriter)
    : picture(image)
    , writeDrawing(std::move(drawingWriter))
    , hasDrawing(static_cast<bool>(writeDrawing))
{
}

QStringList PictureData::formats() const
{
    QStringList list = WrittenImageTypes();
    if (hasDrawing)
        list.prepend(QString(svgType));
    return list;
}

QVariant PictureData::retrieveData(const QString& mimeType, QMetaType) const
{
    if (mimeType == imageType)
        return picture;
    if (mimeType == svgType) {
        if (writeDrawing) {
            drawing = writeDrawing();
            writeDrawing = nullptr; // what it held is no longer needed
        }
        return hasDrawing ? QVariant(drawing) : QVariant();
    }
    if (mimeType == pngType) {
        if (png.isEmpty())
            png = PngOf(picture);
        return png;
    }
    if (WrittenImageTypes().contains(mimeType))
        return Encoded(picture, mimeType);
    return {};
}

} // namespace orvanta
