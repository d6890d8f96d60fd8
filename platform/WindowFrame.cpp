// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WindowFrame.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

#include "platform/WindowSystem.h"

namespace orvanta {

namespace {

constexpr const char* frameExtents = "_NET_FRAME_EXTENTS"; // where an X11 window manager tells a frame's size

// The frame made the area, where it is larger. The frame is the one the window system has told of
// last, as the window's handle has it: the widget's own takes a new frame only when the window is
// next moved or resized (WindowFrame.h).
void Fit(QWidget& window)
{
    const QWindow* handle = window.windowHandle();
    if (!window.isVisible() || window.windowState() != Qt::WindowNoState || !window.screen() || !handle)
        return;
    const QRect area = window.screen()->availableGeometry();
    const QRect frame = handle->frameGeometry();
    if (frame.width() <= area.width() && frame.height() <= area.height())
        return;
    QMargins edges = handle->frameMargins();
    // At a fractional device pixel ratio Qt rounds the frame's edges and the window's place and size
    // to whole logical pixels, either way: a pixel more on each side keeps the frame inside, a device
    // pixel or two short of the area.
    const qreal ratio = window.devicePixelRatioF();
    if (ratio != std::floor(ratio))
        edges += QMargins(1, 1, 1, 1);
    window.setGeometry(area.marginsRemoved(edges));
}

class FrameKeeper final : public QObject, public QAbstractNativeEventFilter {
public:
    explicit FrameKeeper(QWidget& keep)
        : QObject(&keep)
        , window(keep)
    {
        window.installEventFilter(this);
        xcb_connection_t* connection = X11Connection();
        if (!connection)
            return;
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection,
            xcb_intern_atom(
                connection, 0, static_cast<std::uint16_t>(std::strlen(frameExtents)), frameExtents),
            nullptr);
        if (!reply)
            return;
        extents = reply->atom;
        std::free(reply);
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~FrameKeeper() override
    {
        if (extents)
            QCoreApplication::instance()->removeNativeEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::WindowStateChange) {
            // Restored from maximised or full-screen; until it is so again. Minimising changes neither.
            // The state left is the one this keeper saw last, not the event's old state, which of two
            // changes told at once is for both the state before the first (WindowFrame.h).
            const Qt::WindowStates large = Qt::WindowMaximized | Qt::WindowFullScreen;
            if (window.windowState() & large)
                restored = false;
            else if (seen & large)
                restored = true;
            seen = window.windowState();
        }
        if (restored
            && (type == QEvent::Resize || type == QEvent::Move || type == QEvent::Show
                || type == QEvent::WindowStateChange))
            FitSoon();
        return false;
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto& change = *reinterpret_cast<const xcb_property_notify_event_t*>(event);
        if (restored && change.atom == extents && change.window == window.internalWinId())
            FitSoon(); // once Qt has read the event and knows the frame's new size
        return false;
    }

private:
    // Once the events at hand are handled: the window's size and frame are then those the window
    // manager has given.
    void FitSoon()
    {
        if (pending)
            return;
        pending = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                pending = false;
                Fit(window);
            },
            Qt::QueuedConnection);
    }

    QWidget& window;
    xcb_atom_t extents = 0; // none off X11
    Qt::WindowStates seen = window.windowState(); // as of the last change
    bool restored = false; // from maximised or full-screen, and not maximised again since
    bool pending = false;
};

} // namespace

void KeepFrameInside(QWidget& window) { new FrameKeeper(window); }

} // namespace orvanta
