// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ScreenMetrics.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "state/Numeric.h"

namespace orvanta {

// Qt's screen is copied into a plain Screen, so Measure works on numbers alone. Measure gives the
// size in both twips and pixels, and TwipsPerPixel divides one by the other. DrawingRatio stands
// apart and bounds the device pixel ratio.
Screen ScreenOf(const QScreen& screen)
{
    const QRect geometry = screen.geometry(); // logical pixels: a high-density ratio is left out
    const QRect available = screen.availableGeometry();
    return { geometry.width(), geometry.height(), screen.logicalDotsPerInchX(), screen.logicalDotsPerInchY(),
        available.width(), available.height(), screen.devicePixelRatio() };
}

Screen PrimaryScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? ScreenOf(*screen) : Screen {};
}

ScreenMetrics Measure(const Screen& screen)
{
    const auto twips = [](int pixels, double dpi) {
        // 1024 pixels at 96 dots per inch give 1024 * 1440 / 96 = 15360 twips. A density of zero,
        // below zero or NaN fails the test and takes 15 twips a pixel.
        return RoundToEven<std::int32_t>(
            dpi > 0 ? pixels * twipsPerInch / std::clamp(dpi, lowestDpi, highestDpi) : pixels * 15.0);
    };
    return { twips(screen.width, screen.logicalDpiX), twips(screen.height, screen.logicalDpiY), screen.width,
        screen.height, screen.availableWidth > 0 ? screen.availableWidth : screen.width,
        screen.availableHeight > 0 ? screen.availableHeight : screen.height };
}

double DrawingRatio(double screenRatio)
{
    // NaN is tested first, since std::clamp would hand it back unchanged.
    return std::isnan(screenRatio) ? lowestPixelRatio
                                   : std::clamp(screenRatio, lowestPixelRatio, highestPixelRatio);
}

Integer TwipsPerPixel(std::int32_t twips, std::int32_t pixels)
{
    if (pixels <= 0)
        return 15; // no pixels to divide by: the ratio of an ordinary screen
    // The cast keeps the fraction that integer division would drop.
    return ToInteger(static_cast<double>(twips) / pixels);
}

} // namespace orvanta
