// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The benchmarks' screen: Qt's offscreen platform with one 1920 x 1080 screen at 96 dots per inch,
// so that a shown window is laid out as on a full-HD desktop without a display.
#include <QByteArray>
#include <QTemporaryFile>

namespace orvanta::test {

// Describes the screen in file (kept open for the program's life) and chooses the platform; without
// a file, the offscreen platform's own screen. At a device pixel ratio above 1 the screen has that
// many times the pixels and Qt's own scaling (QT_SCALE_FACTOR) makes the ratio, so that a window's
// backing store has the device's size (the offscreen platform's own ratio leaves it at the logical
// size).
inline void UseFullHdOffscreen(QTemporaryFile& file, int ratio = 1)
{
    if (ratio > 1)
        qputenv("QT_SCALE_FACTOR", QByteArray::number(ratio));
    if (file.open()) {
        file.write(R"({"screens":[{"name":"bench","x":0,"y":0,"width":)" + QByteArray::number(1920 * ratio)
            + R"(,"height":)" + QByteArray::number(1080 * ratio)
            + R"(,"logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})");
        file.flush();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + file.fileName().toLocal8Bit());
    } else {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
}

} // namespace orvanta::test
