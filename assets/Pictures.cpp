// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/Pictures.h"

#include <QImageReader>
#include <QPixmap>
#include <QString>

#include "assets/IconPixels.h"

namespace orvanta {

QImage ReadPicture(const QString& path)
{
    QImageReader reader(path, path.endsWith(QLatin1String(".bmp")) ? "bmp" : "png");
    reader.setAutoDetectImageFormat(false); // Qt's own reader, and no plugin asked
    return reader.read();
}

QIcon ProgramIcon()
{
    QIcon icon;
    for (const IconPixels& pixels : iconPixels) {
        // The compiled-in words as they stand: neither decoded nor copied, and already in the
        // format a pixmap keeps a picture with transparent corners in.
        const QImage image(reinterpret_cast<const uchar*>(pixels.argb), pixels.size, pixels.size,
            qsizetype { 4 } * pixels.size, QImage::Format_ARGB32_Premultiplied);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

} // namespace orvanta
