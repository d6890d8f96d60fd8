// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/access/Extents.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace orvanta {

QRect ScreenPixels(const QRectF& logical, double ratio, QPointF origin)
{
    const auto x
        = [&](double v) { return static_cast<int>(std::floor((v - origin.x()) * ratio + origin.x() + 0.5)); };
    const auto y
        = [&](double v) { return static_cast<int>(std::floor((v - origin.y()) * ratio + origin.y() + 0.5)); };
    const int left = x(logical.left());
    const int top = y(logical.top());
    return { left, top, x(logical.right()) - left, y(logical.bottom()) - top };
}

double ExtentsRatio(const QScreen& screen)
{
    // Qt's X11 platform reports every screen at ratio 1 itself (in 6.4 as in 6.11), so the whole
    // ratio is Qt's scaling, which the X screen never sees.
    return QGuiApplication::platformName() == QLatin1String("xcb") ? screen.devicePixelRatio() : 1.0;
}

QRect Extents(const QWidget& widget, const QRect& local)
{
    // From the fractional place: Qt keeps the window's own place in whole logical pixels, and
    // rounding each control's as well would move it a further device pixel.
    const QRectF logical(widget.mapToGlobal(QPointF(local.topLeft())), QSizeF(local.size()));
    const QScreen* screen = widget.screen();
    if (!screen)
        return logical.toRect();
    return ScreenPixels(logical, ExtentsRatio(*screen), screen->geometry().topLeft());
}

QRect WidgetAccessible::rect() const
{
    return widget()->isVisible() ? Extents(*widget(), widget()->rect()) : QRect(); // as the toolkit's
}

} // namespace orvanta
