// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Another program on the X display, as the selection client's modes see it: a connection with a
// window of its own, its requests of the clipboard's owner and what it reads back, and how it
// reports what it found wrong.
#include <xcb/xcb.h>

#include <poll.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace orvanta::test {

using Clock = std::chrono::steady_clock;
constexpr auto answerTimeout = std::chrono::seconds(10); // the sanitizer build starts slowly
constexpr auto ownerTimeout = std::chrono::seconds(60);

template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

struct Property {
    xcb_atom_t type = XCB_NONE; // XCB_NONE: there is no such property
    std::uint8_t format = 0;
    std::string bytes;

    bool operator==(const Property&) const = default;
};

class Client {
public:
    Client()
        : connection(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(connection))
            return;
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        window = xcb_generate_id(connection);
        const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
            XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
        xcb_flush(connection);
    }
    ~Client() { xcb_disconnect(connection); }
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    bool Connected() const { return xcb_connection_has_error(connection) == 0; }
    xcb_window_t Window() const { return window; }

    xcb_atom_t Atom(const char* name)
    {
        const Reply<xcb_intern_atom_reply_t> reply(
            xcb_intern_atom_reply(connection,
                xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr),
            &std::free);
        return reply ? reply->atom : XCB_NONE;
    }

    std::string AtomName(xcb_atom_t atom)
    {
        const Reply<xcb_get_atom_name_reply_t> reply(
            xcb_get_atom_name_reply(connection, xcb_get_atom_name(connection, atom), nullptr), &std::free);
        if (!reply)
            return "atom " + std::to_string(atom);
        return std::string(xcb_get_atom_name_name(reply.get()),
            static_cast<std::size_t>(xcb_get_atom_name_name_length(reply.get())));
    }

    xcb_window_t Owner(xcb_atom_t selection)
    {
        const Reply<xcb_get_selection_owner_reply_t> reply(
            xcb_get_selection_owner_reply(
                connection, xcb_get_selection_owner(connection, selection), nullptr),
            &std::free);
        return reply ? reply->owner : XCB_NONE;
    }

    void Set(xcb_atom_t property, xcb_atom_t type, std::uint8_t format, const void* data, std::uint32_t items)
    {
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, property, type, format, items, data);
    }

    void Delete(xcb_atom_t property) { xcb_delete_property(connection, window, property); }

    Property Get(xcb_atom_t property)
    {
        const Reply<xcb_get_property_reply_t> reply(
            xcb_get_property_reply(connection,
                xcb_get_property(connection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1 << 24),
                nullptr),
            &std::free);
        if (!reply)
            return {};
        const auto* data = static_cast<const char*>(xcb_get_property_value(reply.get()));
        return { reply->type, reply->format,
            std::string(data, static_cast<std::size_t>(xcb_get_property_value_length(reply.get()))) };
    }

    xcb_connection_t* Connection() const { return connection; }

    // Asks the owner of selection to convert it to target into property, stamped with time, and
    // returns at once.
    void Request(
        xcb_atom_t selection, xcb_atom_t target, xcb_atom_t property, xcb_timestamp_t time = XCB_CURRENT_TIME)
    {
        xcb_convert_selection(connection, window, selection, target, property, time);
        xcb_flush(connection);
    }

    // The next event, or none when none came within wait (or the connection broke).
    Reply<xcb_generic_event_t> NextEvent(Clock::duration wait = answerTimeout)
    {
        const auto end = Clock::now() + wait;
        for (;;) {
            Reply<xcb_generic_event_t> event(xcb_poll_for_event(connection), &std::free);
            if (event || xcb_connection_has_error(connection) || Clock::now() >= end)
                return event;
            pollfd fd { xcb_get_file_descriptor(connection), POLLIN, 0 };
            poll(&fd, 1, 100);
        }
    }

    // The next answer to a request of target, or nothing when none came within wait (or the
    // connection broke). The other events are dropped.
    std::optional<xcb_selection_notify_event_t> NextAnswer(
        xcb_atom_t target, Clock::duration wait = answerTimeout)
    {
        const auto end = Clock::now() + wait;
        for (;;) {
            const Reply<xcb_generic_event_t> event = NextEvent(end - Clock::now());
            if (!event)
                return std::nullopt;
            const auto& notify = *reinterpret_cast<const xcb_selection_notify_event_t*>(event.get());
            if ((event->response_type & 0x7f) == XCB_SELECTION_NOTIFY && notify.requestor == window
                && notify.target == target)
                return notify;
            if (Clock::now() >= end)
                return std::nullopt;
        }
    }

    // Asks the owner of selection to convert it to target into property, stamped with time, and
    // waits for the answer: the property it names (XCB_NONE for a refusal), or nothing when no
    // answer came in time or the owner is gone. (The server itself refuses for a selection nobody
    // owns, so the owner is checked after the answer too.)
    std::optional<xcb_atom_t> Convert(
        xcb_atom_t selection, xcb_atom_t target, xcb_atom_t property, xcb_timestamp_t time = XCB_CURRENT_TIME)
    {
        const xcb_window_t owner = Owner(selection);
        if (owner == XCB_NONE)
            return std::nullopt;
        Request(selection, target, property, time);
        const std::optional<xcb_selection_notify_event_t> notify = NextAnswer(target);
        if (!notify || notify->selection != selection || Owner(selection) != owner)
            return std::nullopt;
        return notify->property;
    }

    // Answers request as its selection's owner: into the property it names, with what that holds
    // (type, format and bytes), or a refusal when it holds no type.
    void Answer(const xcb_selection_request_event_t& request, const Property& p)
    {
        const xcb_atom_t property = request.property == XCB_NONE ? request.target : request.property;
        if (p.type != XCB_NONE)
            xcb_change_property(connection, XCB_PROP_MODE_REPLACE, request.requestor, property, p.type,
                p.format, static_cast<std::uint32_t>(p.bytes.size() / (p.format / 8)), p.bytes.data());
        const xcb_atom_t given = p.type == XCB_NONE ? xcb_atom_t { XCB_NONE } : property;
        const xcb_selection_notify_event_t notify { .response_type = XCB_SELECTION_NOTIFY,
            .pad0 = 0,
            .sequence = 0,
            .time = request.time,
            .requestor = request.requestor,
            .selection = request.selection,
            .target = request.target,
            .property = given };
        char event[32] = {};
        std::memcpy(event, &notify, sizeof notify);
        xcb_send_event(connection, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT, event);
        Sync();
    }

    // Waits until the server has done every request sent: the server drops those it has not yet
    // read of a client that disconnects.
    void Sync()
    {
        std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    }

    // Becomes the owner of selection; true when the server agrees.
    bool Take(xcb_atom_t selection)
    {
        xcb_set_selection_owner(connection, window, selection, XCB_CURRENT_TIME);
        return Owner(selection) == window;
    }

private:
    xcb_connection_t* connection;
    xcb_window_t window = XCB_NONE;
};

inline int failures = 0;

inline void Fail(const std::string& what)
{
    std::printf("selection client: FAIL %s\n", what.c_str());
    std::fflush(stdout);
    ++failures;
}

// The first line of text in quotes, with an ellipsis when more follows.
inline std::string Quoted(std::string_view text)
{
    const std::string_view line = text.substr(0, text.find('\n'));
    std::string quoted(1, '"');
    quoted.append(line).append(line.size() < text.size() ? "...\"" : "\"");
    return quoted;
}

struct Atoms {
    xcb_atom_t clipboard, multiple, atomPair, utf8, targets, timestamp, request, text;
};

inline Atoms AtomsOf(Client& client)
{
    return { client.Atom("CLIPBOARD"), client.Atom("MULTIPLE"), client.Atom("ATOM_PAIR"),
        client.Atom("UTF8_STRING"), client.Atom("TARGETS"), client.Atom("TIMESTAMP"),
        client.Atom("ORVANTA_TEST_REQUEST"), client.Atom("ORVANTA_TEST_TEXT") };
}

// The clipboard as UTF8_STRING, or nothing when the owner refused or did not answer.
inline std::optional<std::string> ClipboardText(Client& client, const Atoms& a)
{
    client.Delete(a.text);
    const std::optional<xcb_atom_t> answer = client.Convert(a.clipboard, a.utf8, a.text);
    if (!answer || *answer != a.text)
        return std::nullopt;
    const Property p = client.Get(a.text);
    if (p.type != a.utf8 || p.format != 8)
        return std::nullopt;
    return p.bytes;
}

// Waits until somebody owns selection; false when nobody took it within ownerTimeout.
inline bool OwnerArrives(Client& client, xcb_atom_t selection)
{
    const auto end = Clock::now() + ownerTimeout;
    while (client.Owner(selection) == XCB_NONE) {
        if (Clock::now() > end) {
            std::printf("selection client: nobody took %s\n", client.AtomName(selection).c_str());
            return false;
        }
        poll(nullptr, 0, 50);
    }
    return true;
}

} // namespace orvanta::test
