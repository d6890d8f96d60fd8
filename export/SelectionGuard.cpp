// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/SelectionGuard.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

namespace orvanta {

namespace {

template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name)
{
    const auto length = static_cast<std::uint16_t>(std::strlen(name));
    const Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, length, name), nullptr), &std::free);
    return reply ? reply->atom : XCB_NONE;
}

// The list a MULTIPLE request names, judged by its format and length alone (read without its
// contents). A property that cannot be read counts as missing.
bool ListHoldsPairs(xcb_connection_t* connection, const xcb_selection_request_event_t& request)
{
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(connection,
                                                    xcb_get_property(connection, 0, request.requestor,
                                                        request.property, XCB_GET_PROPERTY_TYPE_ANY, 0, 0),
                                                    nullptr),
        &std::free);
    // Asked for no items, the server tells the whole length in bytes_after.
    return reply && HoldsAtomPairs(reply->format, reply->bytes_after);
}

// Tells the requestor that its request cannot be served: a SelectionNotify with no property.
void Refuse(xcb_connection_t* connection, const xcb_selection_request_event_t& request)
{
    xcb_selection_notify_event_t notify {};
    notify.response_type = XCB_SELECTION_NOTIFY;
    notify.time = request.time;
    notify.requestor = request.requestor;
    notify.selection = request.selection;
    notify.target = request.target;
    notify.property = XCB_NONE;
    char event[32] = {}; // every event sent is 32 bytes long
    static_assert(sizeof notify <= sizeof event);
    std::memcpy(event, &notify, sizeof notify);
    xcb_send_event(connection, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT, event);
    xcb_flush(connection);
}

} // namespace

bool HoldsAtomPairs(std::uint8_t format, std::uint32_t bytes)
{
    return format == 32 && bytes > 0 && bytes % 8 == 0;
}

SelectionGuard::SelectionGuard()
{
    // Other platforms may offer the X11 interface too (offscreen does, without a connection), but
    // only the X11 platform hands its events to the filter.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !x11 || !x11->connection())
        return;
    connection = x11->connection();
    multiple = InternAtom(connection, "MULTIPLE");
    QCoreApplication::instance()->installNativeEventFilter(this);
}

bool SelectionGuard::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (!connection || eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_SELECTION_REQUEST) // the top bit marks a sent event
        return false;
    const auto& request = *reinterpret_cast<const xcb_selection_request_event_t*>(event);
    if (request.target != multiple || ListHoldsPairs(connection, request))
        return false;
    Refuse(connection, request);
    return true;
}

} // namespace orvanta
