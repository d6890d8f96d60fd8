// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/Pictures.h"

#include <QImageReader>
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
    // Asked first, so that the compiled-in pictures are read only where the theme lacks the icon.
    const QString name = QString::fromLatin1(iconName);
    if (QIcon::hasThemeIcon(name))
        return QIcon::fromTheme(name);
    QIcon compiledIn;
    for (const char* path : iconPaths)
        compiledIn.addFile(QString::fromLatin1(path));
    return compiledIn;
}

} // namespace orvanta
