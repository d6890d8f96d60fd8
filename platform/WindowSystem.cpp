// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WindowSystem.h"

#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>
#include <xcb/xcb.h>

namespace orvanta {

// Qt's platform name decides which window system is in use. PlaceOnTheXScreen takes its connection
// from X11Connection, so it asks the server only on xcb. The connection stays Qt's, and callers
// must not close it.
xcb_connection_t* X11Connection()
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return QGuiApplication::platformName() == QLatin1String("xcb") && x11 ? x11->connection() : nullptr;
}

bool OnWayland() { return QGuiApplication::platformName() == QLatin1String("wayland"); }

std::optional<QPoint> PlaceOnTheXScreen(const QWidget& window)
{
    xcb_connection_t* connection = X11Connection();
    // Unlike winId, internalWinId creates no native window; it gives 0 where there is none.
    const WId id = window.internalWinId();
    if (!connection || !id)
        return std::nullopt;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    // Waits for the server to translate the window's own (0, 0) into root coordinates.
    xcb_translate_coordinates_reply_t* reply = xcb_translate_coordinates_reply(connection,
        xcb_translate_coordinates(connection, static_cast<xcb_window_t>(id), root, 0, 0), nullptr);
    if (!reply)
        return std::nullopt;
    const std::optional<QPoint> place
        = reply->same_screen ? std::optional(QPoint(reply->dst_x, reply->dst_y)) : std::nullopt;
    // The caller owns an xcb reply, so it is freed once the place is copied out.
    std::free(reply);
    return place;
}

} // namespace orvanta
