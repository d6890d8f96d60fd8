// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The benchmarks' screen: Qt's offscreen platform with one 1920 x 1080 screen at 96 dots per inch,
// so that a shown window is laid out as on a full-HD desktop without a display.
#include <QByteArray>
#include <QTemporaryFile>

namespace orvanta::test {

// Describes the screen in file (kept open for the program's life) and chooses the platform; without
// a file, the offscreen platform's own screen.
inline void UseFullHdOffscreen(QTemporaryFile& file)
{
    if (file.open()) {
        file.write(R"({"screens":[{"name":"bench","x":0,"y":0,"width":1920,"height":1080,)"
                   R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})");
        file.flush();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + file.fileName().toLocal8Bit());
    } else {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
}

} // namespace orvanta::test
