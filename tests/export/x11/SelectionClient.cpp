// SPDX-License-Identifier: GPL-3.0-or-later
// Another program on the X display, hostile and polite by turns. With "check" it asks the owner of
// the clipboard for MULTIPLE with property lists that hold no whole pairs of atoms (1, 3, 0 and
// 2001 atoms, 8-bit items, no property at all) and with a well-formed one, in several rounds, and
// checks each answer: a refusal for the lists without pairs, the converted text for the
// well-formed one. Then it reads the clipboard's text again, which must be as at the start.
// With "take" it takes the clipboard over, as a program that copies something else does, and keeps
// it until it is ended.
// Exit status: 0 when every answer was right, 1 when one was not, 2 when it could not start (no
// display, or nobody owns the clipboard).
#include <xcb/xcb.h>

#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto answerTimeout = std::chrono::seconds(10); // the sanitizer build starts slowly
constexpr auto ownerTimeout = std::chrono::seconds(60);
constexpr int rounds = 5; // memory a request corrupts need not fail at once

template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

struct Property {
    xcb_atom_t type = XCB_NONE;
    std::uint8_t format = 0;
    std::string bytes;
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

    xcb_atom_t Atom(const char* name)
    {
        const Reply<xcb_intern_atom_reply_t> reply(
            xcb_intern_atom_reply(connection,
                xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr),
            &std::free);
        return reply ? reply->atom : XCB_NONE;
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
                xcb_get_property(connection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1 << 20),
                nullptr),
            &std::free);
        if (!reply)
            return {};
        const auto* data = static_cast<const char*>(xcb_get_property_value(reply.get()));
        return { reply->type, reply->format,
            std::string(data, static_cast<std::size_t>(xcb_get_property_value_length(reply.get()))) };
    }

    // Asks the owner of selection to convert it to target into property, and waits for the answer:
    // the property it names (XCB_NONE for a refusal), or nothing when no answer came in time or the
    // owner is gone. (The server itself refuses for a selection nobody owns, so the owner is
    // checked after the answer too.)
    std::optional<xcb_atom_t> Convert(xcb_atom_t selection, xcb_atom_t target, xcb_atom_t property)
    {
        const xcb_window_t owner = Owner(selection);
        if (owner == XCB_NONE)
            return std::nullopt;
        xcb_convert_selection(connection, window, selection, target, property, XCB_CURRENT_TIME);
        xcb_flush(connection);
        const auto end = Clock::now() + answerTimeout;
        while (Clock::now() < end && Owner(selection) == owner) {
            std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(
                xcb_poll_for_event(connection), &std::free);
            if (!event) {
                if (xcb_connection_has_error(connection))
                    return std::nullopt;
                pollfd fd { xcb_get_file_descriptor(connection), POLLIN, 0 };
                poll(&fd, 1, 100);
                continue;
            }
            if ((event->response_type & 0x7f) != XCB_SELECTION_NOTIFY)
                continue;
            const auto* notify = reinterpret_cast<const xcb_selection_notify_event_t*>(event.get());
            if (notify->requestor == window && notify->selection == selection && notify->target == target) {
                if (Owner(selection) != owner)
                    return std::nullopt;
                return notify->property;
            }
        }
        return std::nullopt;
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

int failures = 0;

void Fail(const std::string& what)
{
    std::printf("selection client: FAIL %s\n", what.c_str());
    ++failures;
}

std::string Quoted(std::string_view text)
{
    const std::string_view line = text.substr(0, text.find('\n'));
    std::string quoted(1, '"');
    quoted.append(line).append(line.size() < text.size() ? "...\"" : "\"");
    return quoted;
}

struct Atoms {
    xcb_atom_t clipboard, multiple, atomPair, utf8, request, text;
};

// The clipboard as UTF8_STRING, or nothing when the owner refused or did not answer.
std::optional<std::string> ClipboardText(Client& client, const Atoms& a)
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

// One MULTIPLE request whose property holds items (of format bits, or no property at all when
// format is 0); true when the owner answered with a refusal.
bool Refused(Client& client, const Atoms& a, std::uint8_t format, const std::vector<std::uint32_t>& items,
    const std::string& name)
{
    client.Delete(a.request);
    if (format == 32) // an empty list too
        client.Set(a.request, a.atomPair, 32, items.data(), static_cast<std::uint32_t>(items.size()));
    else if (format == 8) {
        const std::string bytes(items.size() * 4, 'x');
        client.Set(a.request, a.atomPair, 8, bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    }
    const std::optional<xcb_atom_t> answer = client.Convert(a.clipboard, a.multiple, a.request);
    if (!answer) {
        Fail(name + ": no answer (is the owner still alive?)");
        return false;
    }
    if (*answer != XCB_NONE) {
        Fail(name + ": not refused");
        return false;
    }
    return true;
}

// The well-formed request: the text into a property of the client's choosing. True when the owner
// converted it.
bool WellFormed(Client& client, const Atoms& a, const std::string& expected)
{
    client.Delete(a.text);
    const std::uint32_t pair[] = { a.utf8, a.text };
    client.Set(a.request, a.atomPair, 32, pair, 2);
    const std::optional<xcb_atom_t> answer = client.Convert(a.clipboard, a.multiple, a.request);
    if (!answer)
        Fail("well-formed pair list: no answer (is the owner still alive?)");
    else if (*answer != a.request)
        Fail("well-formed pair list: refused");
    else if (const Property text = client.Get(a.text); text.type != a.utf8 || text.bytes != expected)
        Fail("well-formed pair list: UTF8_STRING gave " + Quoted(text.bytes) + ", not the clipboard's text");
    else
        return true;
    return false;
}

int Check(Client& client, const Atoms& a)
{
    const auto end = Clock::now() + ownerTimeout;
    while (client.Owner(a.clipboard) == XCB_NONE) {
        if (Clock::now() > end) {
            std::puts("selection client: nobody took the clipboard");
            return 2;
        }
        poll(nullptr, 0, 50);
    }
    const std::optional<std::string> before = ClipboardText(client, a);
    if (!before) {
        std::puts("selection client: the owner gave no UTF8_STRING text");
        return 1;
    }
    std::printf("selection client: the clipboard holds %s\n", Quoted(*before).c_str());

    std::vector<std::uint32_t> odd(2001, a.utf8);
    for (std::size_t i = 1; i < odd.size(); i += 2)
        odd[i] = a.text;
    struct Malformed {
        const char* name;
        std::uint8_t format; // 0: the property is missing
        std::vector<std::uint32_t> items;
    } const malformed[] = {
        { "1 atom", 32, { a.utf8 } },
        { "3 atoms", 32, { a.utf8, a.text, a.utf8 } },
        { "0 atoms", 32, {} },
        { "2001 atoms", 32, odd },
        { "8-bit items", 8, { a.utf8, a.text } },
        { "no property", 0, {} },
    };
    const xcb_window_t owner = client.Owner(a.clipboard);
    for (int round = 1; round <= rounds && client.Owner(a.clipboard) == owner; ++round) {
        int refused = 0;
        for (const Malformed& m : malformed)
            refused += Refused(client, a, m.format, m.items, m.name) ? 1 : 0;
        const bool converted = WellFormed(client, a, *before);
        std::printf(
            "selection client: round %d: %d of %zu malformed requests refused, the well-formed one %s\n",
            round, refused, std::size(malformed), converted ? "converted" : "not");
    }

    const std::optional<std::string> after = ClipboardText(client, a);
    if (!after)
        Fail("the clipboard's text is gone afterwards");
    else if (*after != *before)
        Fail("the clipboard's text changed: " + Quoted(*after));
    else
        std::puts("selection client: the clipboard's text is intact");
    return failures == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[])
{
    const std::string_view mode = argc > 1 ? argv[1] : "";
    if (mode != "check" && mode != "take") {
        std::fputs("usage: selection_client check|take\n", stderr);
        return 2;
    }
    Client client;
    if (!client.Connected()) {
        std::puts("selection client: cannot open the display");
        return 2;
    }
    const Atoms atoms { client.Atom("CLIPBOARD"), client.Atom("MULTIPLE"), client.Atom("ATOM_PAIR"),
        client.Atom("UTF8_STRING"), client.Atom("ORVANTA_TEST_REQUEST"), client.Atom("ORVANTA_TEST_TEXT") };
    if (mode == "take") {
        if (!client.Take(atoms.clipboard)) {
            std::puts("selection client: could not take the clipboard");
            return 1;
        }
        std::puts("selection client: took the clipboard");
        std::fflush(stdout);
        pause(); // until a signal ends it
        return 0;
    }
    return Check(client, atoms);
}
