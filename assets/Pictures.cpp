// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/Pictures.h"

#include <QImageReader>
#include <QPixmap>
#include <QString>

#include "assets/Assets.h"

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
    for (const char* file : iconPaths)
        icon.addPixmap(QPixmap::fromImage(ReadPicture(QString::fromLatin1(file))));
    return icon;
}

} // namespace orvanta
