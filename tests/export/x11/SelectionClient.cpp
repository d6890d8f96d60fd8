// SPDX-License-Identifier: GPL-3.0-or-later
// Another program on the X display, hostile and polite by turns.
// - "check": asks the owner of the clipboard for MULTIPLE with property lists that hold no whole
//   pairs of atoms (1, 3, 0 and 2001 atoms, 8-bit items, a pair as INTEGER or STRING, no property at
//   all), with one of more pairs than an owner reads, and with well-formed ones (ATOM_PAIR, ATOM), in
//   several rounds, and checks each answer: a refusal for the malformed lists, the converted text for
//   the well-formed ones. Then it asks for MULTIPLE stamped before the owner took the clipboard
//   (refused) and at that time (answered), asks as "targets" does, and reads the clipboard's text
//   again, which must be as at the start.
// - "race [seconds]": races the owner with a list rewritten while it asks (RacingClient.h), over
//   several cases of list lengths in the given time (3 seconds unless told), then reads the
//   clipboard's text again, which must be as at the start.
// - "targets": asks for every target the owner offers, each alone and then all in one MULTIPLE
//   with a target nobody offers among them: each pair must give what the target gave alone (or be
//   refused, where noted), and the unknown one be refused.
// - "take": takes the clipboard over, as a program that copies something else does, and keeps it
//   until it is ended.
// - "takeover": asks for MULTIPLE five times and takes the clipboard over in the same flush, then
//   answers as the new owner: the owner must answer each request with its own text or refuse it,
//   and ask the new owner nothing meanwhile. It says so, and keeps the clipboard until it is ended.
// - "manager": a clipboard manager that, when the owner hands the clipboard over as it ends, asks
//   for MULTIPLE with a list of 7 atoms (refused) and a well-formed one (the text), then answers.
// - "await SELECTION": waits until somebody owns the selection named.
// Exit status: 0 when every answer was right, 1 when one was not, 2 when it could not start (no
// display, or nobody owns the clipboard).
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "RacingClient.h"
#include "XClient.h"

using namespace orvanta::test;

namespace {

constexpr int rounds = 5; // memory a request corrupts need not fail at once
constexpr std::size_t morePairsThanRead = 129; // an owner reads 128 pairs at most

// One MULTIPLE request whose property holds items (of type, and format bits, or no property at all
// when format is 0); true when the owner answered with a refusal.
bool Refused(Client& client, const Atoms& a, xcb_atom_t type, std::uint8_t format,
    const std::vector<std::uint32_t>& items, const std::string& name)
{
    client.Delete(a.request);
    if (format == 32) // an empty list too
        client.Set(a.request, type, 32, items.data(), static_cast<std::uint32_t>(items.size()));
    else if (format == 8) {
        const std::string bytes(items.size() * 4, 'x');
        client.Set(a.request, type, 8, bytes.data(), static_cast<std::uint32_t>(bytes.size()));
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

// The well-formed request: the text into a property of the client's choosing, the list of type
// ATOM_PAIR (or ATOM, as some clients write it), stamped with time. True when the owner converted it.
bool WellFormed(Client& client, const Atoms& a, const std::string& expected, xcb_atom_t type = XCB_NONE,
    xcb_timestamp_t time = XCB_CURRENT_TIME)
{
    const std::string name
        = std::string("well-formed pair list") + (type == XCB_ATOM_ATOM ? " of type ATOM" : "");
    client.Delete(a.text);
    const std::uint32_t pair[] = { a.utf8, a.text };
    client.Set(a.request, type == XCB_NONE ? a.atomPair : type, 32, pair, 2);
    const std::optional<xcb_atom_t> answer = client.Convert(a.clipboard, a.multiple, a.request, time);
    if (!answer)
        Fail(name + ": no answer (is the owner still alive?)");
    else if (*answer != a.request)
        Fail(name + ": refused");
    else if (const Property text = client.Get(a.text); text.type != a.utf8 || text.bytes != expected)
        Fail(name + ": UTF8_STRING gave " + Quoted(text.bytes) + ", not the clipboard's text");
    else
        return true;
    return false;
}

std::vector<xcb_atom_t> AtomsIn(const Property& p)
{
    std::vector<xcb_atom_t> atoms(p.format == 32 ? p.bytes.size() / 4 : 0);
    std::memcpy(atoms.data(), p.bytes.data(), atoms.size() * 4);
    return atoms;
}

// What a conversion gave: the property the owner wrote, or nothing when it refused or wrote none.
// A list of targets is taken as a set, which is how a client reads it.
std::optional<Property> Given(Client& client, bool refused, xcb_atom_t property)
{
    if (refused)
        return std::nullopt;
    Property p = client.Get(property);
    if (p.type == XCB_NONE)
        return std::nullopt;
    if (p.type == XCB_ATOM_ATOM && p.format == 32) {
        std::vector<xcb_atom_t> atoms = AtomsIn(p);
        std::sort(atoms.begin(), atoms.end());
        std::memcpy(p.bytes.data(), atoms.data(), p.bytes.size());
    }
    return p;
}

std::string Described(const std::optional<Property>& p)
{
    return p ? std::to_string(p->bytes.size()) + " bytes" : std::string("nothing");
}

// Every target the owner offers, each alone and then all in one MULTIPLE.
void EveryTargetAlone(Client& client, const Atoms& a)
{
    client.Delete(a.text);
    const std::optional<xcb_atom_t> offered = client.Convert(a.clipboard, a.targets, a.text);
    const std::optional<Property> list = Given(client, offered != a.text, a.text);
    if (!list || list->type != XCB_ATOM_ATOM) {
        Fail("TARGETS: no list of targets");
        return;
    }
    std::vector<xcb_atom_t> targets = AtomsIn(*list);
    const xcb_atom_t unknown = client.Atom("ORVANTA_TEST_NO_SUCH_TARGET");
    targets.push_back(unknown);

    std::vector<std::optional<Property>> alone;
    for (const xcb_atom_t target : targets) {
        client.Delete(a.text);
        const std::optional<xcb_atom_t> answer = client.Convert(a.clipboard, target, a.text);
        if (!answer) {
            Fail(client.AtomName(target) + " alone: no answer (is the owner still alive?)");
            return;
        }
        alone.push_back(Given(client, *answer != a.text, a.text));
    }

    std::vector<std::uint32_t> pairs;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const xcb_atom_t property = client.Atom(("ORVANTA_TEST_PAIR_" + std::to_string(i)).c_str());
        client.Delete(property);
        pairs.insert(pairs.end(), { targets[i], property });
    }
    client.Set(a.request, a.atomPair, 32, pairs.data(), static_cast<std::uint32_t>(pairs.size()));
    const std::optional<xcb_atom_t> answer = client.Convert(a.clipboard, a.multiple, a.request);
    if (answer != a.request) {
        Fail(std::string("MULTIPLE of every target: ") + (answer ? "refused" : "no answer"));
        return;
    }
    const Property written = client.Get(a.request); // the owner sets a pair it could not convert to None
    const std::vector<xcb_atom_t> back = AtomsIn(written);
    if (written.type != a.atomPair || back.size() != pairs.size()) {
        Fail("MULTIPLE of every target: the list came back as " + std::to_string(back.size()) + " atoms");
        return;
    }
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const std::string name = client.AtomName(targets[i]);
        const std::optional<Property> together = Given(client, back[2 * i + 1] == XCB_NONE, pairs[2 * i + 1]);
        // For a pixmap Qt writes an image file, or nothing, under a pixmap's type, which no client
        // can use as one.
        const bool mayRefuse = name == "PIXMAP" || name == "BITMAP";
        const bool right
            = targets[i] == unknown ? !together : together == alone[i] || (mayRefuse && !together);
        std::printf("selection client: %-28s alone %-14s in MULTIPLE %-14s%s\n", name.c_str(),
            Described(alone[i]).c_str(), Described(together).c_str(), right ? "" : " WRONG");
        if (!right)
            Fail(name + ": MULTIPLE gave other than the target alone");
    }
}

// A request stamped before the owner took the clipboard is refused, MULTIPLE as a target alone;
// one stamped at that time is answered. The time is the owner's answer to TIMESTAMP.
void StampedBefore(Client& client, const Atoms& a, const std::string& expected)
{
    client.Delete(a.text);
    const std::optional<xcb_atom_t> answer = client.Convert(a.clipboard, a.timestamp, a.text);
    const Property stamp = client.Get(a.text);
    if (answer != a.text || stamp.type != XCB_ATOM_INTEGER || stamp.format != 32 || stamp.bytes.size() != 4) {
        Fail("TIMESTAMP: no time as INTEGER/32");
        return;
    }
    xcb_timestamp_t taken = 0;
    std::memcpy(&taken, stamp.bytes.data(), sizeof taken);
    client.Delete(a.text);
    const bool aloneRefused = client.Convert(a.clipboard, a.utf8, a.text, taken - 1) == XCB_NONE;
    const std::uint32_t pair[] = { a.utf8, a.text };
    client.Set(a.request, a.atomPair, 32, pair, 2);
    const std::optional<xcb_atom_t> early = client.Convert(a.clipboard, a.multiple, a.request, taken - 1);
    if (early != XCB_NONE)
        Fail("MULTIPLE stamped before the owner took the clipboard: "
            + std::string(early ? "answered" : "no answer"));
    const bool onTime = WellFormed(client, a, expected, XCB_NONE, taken);
    std::printf(
        "selection client: the owner took the clipboard at %u; stamped %u, UTF8_STRING alone is %s and "
        "MULTIPLE %s; stamped %u, MULTIPLE is %s\n",
        taken, taken - 1, aloneRefused ? "refused" : "answered", early == XCB_NONE ? "refused" : "not", taken,
        onTime ? "answered" : "not");
}

// The clipboard's text once its owner has arrived, or the exit status that says why there is none.
std::variant<std::string, int> TextAtStart(Client& client, const Atoms& a)
{
    if (!OwnerArrives(client, a.clipboard))
        return 2;
    std::optional<std::string> text = ClipboardText(client, a);
    if (!text) {
        std::puts("selection client: the owner gave no UTF8_STRING text");
        return 1;
    }
    return std::move(*text);
}

// The clipboard's text is still what it was before; when: after what.
void ExpectTextIntact(Client& client, const Atoms& a, const std::string& before, const std::string& when)
{
    const std::optional<std::string> after = ClipboardText(client, a);
    if (!after)
        Fail("the clipboard's text is gone " + when);
    else if (*after != before)
        Fail("the clipboard's text changed: " + Quoted(*after));
    else
        std::printf("selection client: the clipboard's text is intact, all %zu bytes\n", after->size());
}

int Check(Client& client, const Atoms& a)
{
    const std::variant<std::string, int> start = TextAtStart(client, a);
    if (const int* status = std::get_if<int>(&start))
        return *status;
    const std::string* before = std::get_if<std::string>(&start);
    std::printf("selection client: the clipboard holds %s\n", Quoted(*before).c_str());

    std::vector<std::uint32_t> odd(2001, a.utf8);
    for (std::size_t i = 1; i < odd.size(); i += 2)
        odd[i] = a.text;
    const std::vector<std::uint32_t> tooLong(odd.begin(), odd.begin() + 2 * morePairsThanRead);
    // A list is of ATOM_PAIR, 32-bit; one of another type holds no atoms, whatever its bytes.
    struct Malformed {
        std::string name;
        xcb_atom_t type;
        std::uint8_t format; // 0: the property is missing
        std::vector<std::uint32_t> items;
    } const malformed[] = {
        { "1 atom", a.atomPair, 32, { a.utf8 } },
        { "3 atoms", a.atomPair, 32, { a.utf8, a.text, a.utf8 } },
        { "0 atoms", a.atomPair, 32, {} },
        { "2001 atoms", a.atomPair, 32, odd },
        { std::to_string(morePairsThanRead) + " pairs", a.atomPair, 32, tooLong },
        { "8-bit items", a.atomPair, 8, { a.utf8, a.text } },
        { "a pair as INTEGER", XCB_ATOM_INTEGER, 32, { a.utf8, a.text } },
        { "a pair as STRING", XCB_ATOM_STRING, 32, { a.utf8, a.text } },
        { "no property", a.atomPair, 0, {} },
    };
    const xcb_window_t owner = client.Owner(a.clipboard);
    for (int round = 1; round <= rounds && client.Owner(a.clipboard) == owner; ++round) {
        int refused = 0;
        for (const Malformed& m : malformed)
            refused += Refused(client, a, m.type, m.format, m.items, m.name) ? 1 : 0;
        const bool converted
            = WellFormed(client, a, *before) && WellFormed(client, a, *before, XCB_ATOM_ATOM);
        std::printf(
            "selection client: round %d: %d of %zu malformed requests refused, the well-formed ones %s\n",
            round, refused, std::size(malformed), converted ? "converted" : "not");
    }
    StampedBefore(client, a, *before);
    EveryTargetAlone(client, a);

    ExpectTextIntact(client, a, *before, "afterwards");
    return failures == 0 ? 0 : 1;
}

int RaceAndCheck(Client& client, const Atoms& a, double seconds)
{
    const std::variant<std::string, int> start = TextAtStart(client, a);
    if (const int* status = std::get_if<int>(&start))
        return *status;
    const std::string* before = std::get_if<std::string>(&start);
    std::printf(
        "selection client: the clipboard holds %s; racing for %g s\n", Quoted(*before).c_str(), seconds);
    const auto perCase
        = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::duration<double>(seconds) / 5);
    Race(client, a, *before, perCase);
    ExpectTextIntact(client, a, *before, "after the race");
    return failures == 0 ? 0 : 1;
}

// Five MULTIPLE requests and the clipboard taken over, in one flush, before the owner has answered
// any: the owner must answer each from its own data or refuse it, never give the new owner's data,
// and never ask the new owner anything while it answers (it would wait for each answer, up to
// seconds, and not act meanwhile). The new owner answers what it is asked, with a text of its own.
int TakeOver(Client& client, const Atoms& a)
{
    const std::variant<std::string, int> start = TextAtStart(client, a);
    if (const int* status = std::get_if<int>(&start))
        return *status;
    const std::string* before = std::get_if<std::string>(&start);
    const std::string theirs = "the text of the clipboard's new owner";
    constexpr int requests = 5;
    std::vector<xcb_atom_t> lists, results;
    for (int i = 0; i < requests; ++i) {
        lists.push_back(client.Atom(("ORVANTA_TEST_LIST_" + std::to_string(i)).c_str()));
        results.push_back(client.Atom(("ORVANTA_TEST_RESULT_" + std::to_string(i)).c_str()));
        client.Delete(results.back());
        const std::uint32_t pair[] = { a.utf8, results.back() };
        client.Set(lists.back(), a.atomPair, 32, pair, 2);
    }
    xcb_connection_t* connection = client.Connection();
    for (const xcb_atom_t list : lists)
        xcb_convert_selection(connection, client.Window(), a.clipboard, a.multiple, list, XCB_CURRENT_TIME);
    xcb_set_selection_owner(connection, client.Window(), a.clipboard, XCB_CURRENT_TIME);
    xcb_flush(connection);

    int answers = 0;
    std::vector<std::string> asked; // what the program asked the new owner before it had answered
    while (answers < requests) {
        const Reply<xcb_generic_event_t> event = client.NextEvent();
        if (!event) {
            Fail(std::to_string(answers) + " of " + std::to_string(requests)
                + " MULTIPLE requests answered (is the owner still alive?)");
            break;
        }
        const std::uint8_t type = event->response_type & 0x7f;
        if (type == XCB_SELECTION_REQUEST) {
            const auto& request = *reinterpret_cast<const xcb_selection_request_event_t*>(event.get());
            asked.push_back(client.AtomName(request.target));
            const xcb_atom_t offered[] = { a.targets, a.utf8 };
            if (request.target == a.targets)
                client.Answer(request,
                    { XCB_ATOM_ATOM, 32,
                        std::string(reinterpret_cast<const char*>(offered), sizeof offered) });
            else
                client.Answer(
                    request, request.target == a.utf8 ? Property { a.utf8, 8, theirs } : Property {});
        } else if (type == XCB_SELECTION_NOTIFY
            && reinterpret_cast<const xcb_selection_notify_event_t*>(event.get())->target == a.multiple)
            ++answers;
    }
    int given = 0;
    for (const xcb_atom_t result : results) {
        const Property p = client.Get(result);
        if (p.type == XCB_NONE)
            continue; // refused
        ++given;
        if (p.bytes == theirs)
            Fail("MULTIPLE gave the new owner's text");
        else if (p.bytes != *before)
            Fail("MULTIPLE gave " + Quoted(p.bytes) + ", not the clipboard's text");
    }
    std::string what;
    for (const std::string& target : asked)
        what += " " + target;
    std::printf("selection client: %d MULTIPLE requests before the take-over answered, %d with the text; "
                "the owner asked the new owner %zu times meanwhile%s\n",
        answers, given, asked.size(), what.c_str());
    if (!asked.empty())
        Fail("the owner asked the new owner while answering MULTIPLE:" + what);
    // As a program that copied something, it keeps the clipboard until it is ended (the owner learns
    // it has lost the clipboard only while the new owner has it).
    std::puts(failures == 0 ? "selection client: all answers right; keeping the clipboard"
                            : "selection client: wrong answers; keeping the clipboard");
    std::fflush(stdout);
    pause();
    return failures == 0 ? 0 : 1;
}

// A clipboard manager, hostile: it takes the manager's part (CLIPBOARD_MANAGER), and when the owner
// hands the clipboard over as it ends (SAVE_TARGETS), asks for MULTIPLE with a list of 7 atoms,
// which must be refused, then with a well-formed one, which must give the text, then answers the
// hand-over as a manager that has saved it.
int Manager(Client& client, const Atoms& a)
{
    const xcb_atom_t manager = client.Atom("CLIPBOARD_MANAGER");
    const xcb_atom_t saveTargets = client.Atom("SAVE_TARGETS");
    if (!client.Take(manager)) {
        std::puts("selection client: could not take the clipboard manager's part");
        return 2;
    }
    const std::variant<std::string, int> start = TextAtStart(client, a);
    if (const int* status = std::get_if<int>(&start))
        return *status;
    const std::string* before = std::get_if<std::string>(&start);
    std::printf(
        "selection client: the clipboard manager, the clipboard holding %s\n", Quoted(*before).c_str());
    std::fflush(stdout);

    std::optional<xcb_selection_request_event_t> save;
    const auto end = Clock::now() + ownerTimeout;
    while (!save && Clock::now() < end) {
        const Reply<xcb_generic_event_t> event = client.NextEvent(end - Clock::now());
        if (!event || (event->response_type & 0x7f) != XCB_SELECTION_REQUEST)
            continue;
        const auto& request = *reinterpret_cast<const xcb_selection_request_event_t*>(event.get());
        if (request.selection == manager && request.target == saveTargets)
            save = request;
        else
            client.Answer(request, {});
    }
    if (!save) {
        Fail("the owner did not hand the clipboard over (SAVE_TARGETS)");
        return 1;
    }
    std::puts("selection client: asked to save the clipboard (SAVE_TARGETS)");
    const std::vector<std::uint32_t> seven { a.utf8, a.text, a.utf8, a.text, a.utf8, a.text, a.utf8 };
    const bool refused = Refused(client, a, a.atomPair, 32, seven, "7 atoms, as the owner hands over");
    const bool converted = WellFormed(client, a, *before);
    std::printf("selection client: the list of 7 atoms %s, the well-formed one %s\n",
        refused ? "refused" : "not", converted ? "converted" : "not");
    client.Answer(*save, { XCB_ATOM_ATOM, 32, {} }); // saved: the property the owner named, empty
    return failures == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[])
{
    const std::string_view mode = argc > 1 ? argv[1] : "";
    const double seconds = argc > 2 && mode == "race" ? std::atof(argv[2]) : 3.0;
    const bool known = mode == "check" || mode == "race" || mode == "targets" || mode == "take"
        || mode == "takeover" || mode == "manager" || (mode == "await" && argc > 2);
    if (!known || !(seconds > 0)) {
        std::fputs(
            "usage: selection_client check|race [seconds]|targets|take|takeover|manager|await SELECTION\n",
            stderr);
        return 2;
    }
    Client client;
    if (!client.Connected()) {
        std::puts("selection client: cannot open the display");
        return 2;
    }
    const Atoms atoms = AtomsOf(client);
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
    if (mode == "await")
        return OwnerArrives(client, client.Atom(argv[2])) ? 0 : 1;
    if (mode == "race")
        return RaceAndCheck(client, atoms, seconds);
    if (mode == "takeover")
        return TakeOver(client, atoms);
    if (mode == "manager")
        return Manager(client, atoms);
    if (mode == "targets") {
        if (!OwnerArrives(client, atoms.clipboard))
            return 2;
        EveryTargetAlone(client, atoms);
        return failures == 0 ? 0 : 1;
    }
    return Check(client, atoms);
}
