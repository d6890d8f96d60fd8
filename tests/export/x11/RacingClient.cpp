// SPDX-License-Identifier: GPL-3.0-or-later
#include "RacingClient.h"

#include <atomic>
#include <cstdio>
#include <optional>
#include <thread>
#include <vector>

namespace orvanta::test {

namespace {

// The atoms a list holds: first the length that holds whole pairs, then one that does not (odd,
// empty, or longer than an owner reads).
struct Lengths {
    std::size_t first, second;
};
constexpr Lengths cases[] = { { 2, 3 }, { 2, 5 }, { 2, 11 }, { 4, 0 }, { 2, 4097 } };
constexpr int inFlight = 8; // requests sent before an answer is awaited
constexpr unsigned long syncEvery = 61; // writes

// A list of atoms that asks for the text again and again: (UTF8_STRING, text) pairs, an odd count
// ending with a lone target.
std::vector<std::uint32_t> List(std::size_t atoms, const Atoms& a)
{
    std::vector<std::uint32_t> list(atoms, a.utf8);
    for (std::size_t i = 1; i < atoms; i += 2)
        list[i] = a.text;
    return list;
}

// A second connection that rewrites the request property on window between two lists, as fast as
// the server takes it, for as long as it exists.
class Rewriter {
public:
    Rewriter(xcb_window_t window, const Atoms& a, std::vector<std::uint32_t> first,
        std::vector<std::uint32_t> second)
        : lists { std::move(first), std::move(second) }
        , thread([this, window, a] { Run(window, a); })
    {
    }
    ~Rewriter()
    {
        stop = true;
        thread.join();
    }
    Rewriter(const Rewriter&) = delete;
    Rewriter& operator=(const Rewriter&) = delete;

    unsigned long Writes() const { return writes; }

private:
    void Run(xcb_window_t window, const Atoms& a)
    {
        xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
        for (unsigned long n = 0; !stop && !xcb_connection_has_error(connection); ++n) {
            const std::vector<std::uint32_t>& list = lists[n % 2];
            xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, a.request, a.atomPair, 32,
                static_cast<std::uint32_t>(list.size()), list.data());
            // A round trip now and then, so that the server is never far behind; after an odd count
            // of writes, so that the owner, served while this connection waits, finds either list.
            if (n % syncEvery == syncEvery - 1)
                std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
            ++writes;
        }
        xcb_disconnect(connection);
    }

    const std::vector<std::uint32_t> lists[2];
    std::atomic<bool> stop = false;
    std::atomic<unsigned long> writes = 0;
    std::thread thread; // last, so that it starts once the rest is made
};

} // namespace

void Race(Client& client, const Atoms& a, const std::string& expected, std::chrono::milliseconds perCase)
{
    const xcb_window_t owner = client.Owner(a.clipboard);
    const Property text { a.utf8, 8, expected };
    for (const Lengths& c : cases) {
        const std::string name
            = "lists of " + std::to_string(c.first) + " and " + std::to_string(c.second) + " atoms";
        client.Delete(a.text); // a conversion must write it afresh
        unsigned long asked = 0, converted = 0, refused = 0, wrong = 0, writes = 0;
        bool answered = true;
        {
            // The rewriter runs for perCase; the requests still waiting then are answered without it,
            // which on a busy machine would hold the owner up as long as it ran.
            std::optional<Rewriter> rewriter(
                std::in_place, client.Window(), a, List(c.first, a), List(c.second, a));
            const auto end = Clock::now() + perCase;
            for (int waiting = 0; waiting > 0 || Clock::now() < end;) {
                for (; waiting < inFlight && Clock::now() < end; ++waiting, ++asked)
                    client.Request(a.clipboard, a.multiple, a.request);
                if (rewriter && Clock::now() >= end) {
                    writes = rewriter->Writes();
                    rewriter.reset();
                }
                const std::optional<xcb_selection_notify_event_t> answer
                    = client.NextAnswer(a.multiple, rewriter ? end - Clock::now() : answerTimeout);
                if (!answer && rewriter)
                    continue; // none yet, and the race goes on
                if (!answer) {
                    answered = false;
                    break;
                }
                --waiting;
                if (answer->property == XCB_NONE)
                    ++refused;
                else if (answer->property == a.request && client.Get(a.text) == text)
                    ++converted;
                else
                    ++wrong;
            }
            if (rewriter)
                writes = rewriter->Writes();
        }
        std::printf("selection client: %-28s %7lu rewrites %6lu requests %6lu converted %6lu refused\n",
            (name + ":").c_str(), writes, asked, converted, refused);
        std::fflush(stdout);
        if (!answered)
            Fail(name + ": a request went unanswered (is the owner still alive?)");
        if (wrong > 0)
            Fail(name + ": " + std::to_string(wrong) + " answers were neither a refusal nor the text");
        if (client.Owner(a.clipboard) != owner) {
            Fail(name + ": the program no longer owns the clipboard");
            return;
        }
    }
}

} // namespace orvanta::test
