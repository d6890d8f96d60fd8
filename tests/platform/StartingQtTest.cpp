// SPDX-License-Identifier: GPL-3.0-or-later
// What the program settles with Qt before it starts.
#include <QTemporaryDir>
#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "platform/StartingQt.h"

using namespace orvanta;

namespace {

TEST(StartingQt, AScaleFactorBelowOneIsSeenAsQtReadsIt)
{
    const struct {
        const char* setting;
        bool belowOne;
    } cases[] = {
        { "0.75", true }, { "0.5", true }, { " 0.5 ", true }, { "1e-1", true }, { "0.999", true },
        { "0", true }, // Qt would make every window and screen size nonsense of it
        { "-2", true }, { "1", false }, { "1.0", false }, { "1.5", false }, { "3", false }, { "", false },
        { "abc", false }, { "0,75", false }, // Qt ignores these: the factor stays 1
    };
    for (const auto& c : cases)
        EXPECT_EQ(HeldScaleFactor(c.setting), c.belowOne ? "1" : c.setting) << '"' << c.setting << '"';
}

// The global factor is held to 1 to 4, as Qt reads it: NaN and the infinities are numbers to Qt,
// a number too large for a double is none.
TEST(StartingQt, AScaleFactorOfNoNumberOrBeyondAllScreensIsHeld)
{
    const struct {
        const char* setting;
        const char* held;
    } cases[] = {
        { "nan", "1" }, { "NaN", "1" }, { "-inf", "1" }, { "inf", "4" }, { "Inf", "4" }, { "+inf", "4" },
        { "1e308", "4" }, { "1e10", "4" }, { "4.5", "4" }, { "4.000001", "4" }, { "4", "4" },
        { "3.99", "3.99" }, { " 2 ", " 2 " }, { "1e309", "1e309" }, { "infinity", "infinity" },
        { "-nan", "-nan" }, // Qt takes none of the last three
    };
    for (const auto& c : cases)
        EXPECT_EQ(HeldScaleFactor(c.setting), c.held) << '"' << c.setting << '"';
    EXPECT_EQ(GlobalFactor("2.5"), 2.5);
    EXPECT_EQ(GlobalFactor(""), 1);
    EXPECT_EQ(GlobalFactor("abc"), 1);
}

// Each screen's factor, in order or by name, is held so that the screen's ratio (the global factor
// times its own) stays within 1 to 4; the factors Qt ignores are left as they stand.
TEST(StartingQt, TheScreensFactorsAreHeldInEveryFormQtReads)
{
    const struct {
        const char* setting;
        double global;
        const char* held;
    } cases[] = {
        { "0.5", 1, "1" }, { "2", 1, "2" }, { "1;2", 1, "1;2" }, { "0.5;2", 1, "1;2" },
        { "2;0.25;9", 1, "2;1;4" }, { "DP-1=0.5;HDMI-1=9", 1, "DP-1=1;HDMI-1=4" },
        { "DP-1=1.5;HDMI-1=2", 1, "DP-1=1.5;HDMI-1=2" },
        { "a=b=0.5", 1, "a=b=1" }, // the factor follows the last '='
        { "inf", 1, "4" }, { "1e10", 1, "4" }, { "3", 2, "2" }, // 2 x 2 is the highest ratio
        { "1.5", 4, "1" }, { "3", 1.5, "2.6666666666666665" }, { "nan", 1, "nan" }, { "0", 1, "0" },
        { "-1", 1, "-1" }, { "x", 1, "x" }, { "", 1, "" },
        { "0.5;x;-2;DP-1=", 1, "1;x;-2;DP-1=" }, // Qt ignores all but the first
    };
    for (const auto& c : cases)
        EXPECT_EQ(HeldScreenScaleFactors(c.setting, c.global), c.held)
            << '"' << c.setting << "\" at a global factor of " << c.global;
}

// Dots per inch over 96 make a screen's ratio: those that would take it above 4 are brought down.
TEST(StartingQt, TheFontDpiIsHeldToTheHighestRatio)
{
    const struct {
        int dpi;
        double global;
        int held;
    } cases[] = {
        { 100000, 1, 384 },
        { 385, 1, 384 },
        { 384, 1, 384 },
        { 144, 1, 144 },
        { 96, 1, 96 },
        { 48, 1, 48 }, // Qt draws it at ratio 1 with smaller text, which the layout allows for
        { 192, 2, 192 },
        { 193, 2, 192 },
        { 300, 1.5, 256 },
        { 144, 4, 96 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(HeldFontDpi(c.dpi, c.global), c.held) << c.dpi << " dpi at a global factor of " << c.global;
}

// Qt chooses its platform from "-platform name" or "--platform name"; it reads the argument after
// each of its other flags as that flag's own, and leaves every other form alone (measured: where
// Qt does not take the platform offscreen, it tries X11 and aborts without a display).
TEST(StartingQt, APlatformOnTheCommandLineIsSeenAsQtReadsIt)
{
    const struct {
        std::vector<const char*> arguments; // after the program's name
        bool named;
    } cases[] = {
        { {}, false },
        { { "-platform", "offscreen" }, true },
        { { "--platform", "offscreen" }, true },
        { { "--platform", "minimal:enable_fonts" }, true },
        { { "shown", "-reverse", "-platform", "offscreen" }, true },
        { { "-platform", "offscreen", "-platform" }, true }, // the last flag has no name: ignored
        { { "-platform" }, false },
        { { "-platform=offscreen" }, false },
        { { "--platform=offscreen" }, false },
        { { "---platform", "offscreen" }, false },
        { { "-platforms", "offscreen" }, false },
        { { "-qwindowtitle", "-platform", "offscreen" }, false }, // the title is "-platform"
        { { "--qwindowtitle", "-platform", "offscreen" }, false },
        { { "-title", "-platform", "offscreen" }, false },
        { { "-platformtheme", "-platform", "offscreen" }, false },
        { { "-platformpluginpath", "-platform", "offscreen" }, false },
        { { "-qwindowgeometry", "-platform", "offscreen" }, false },
        { { "-geometry", "-platform", "offscreen" }, false },
        { { "-qwindowicon", "-platform", "offscreen" }, false },
        { { "-icon", "-platform", "offscreen" }, false },
        { { "-qwindowtitle", "Sun", "-platform", "offscreen" }, true },
    };
    for (const auto& c : cases) {
        std::vector<const char*> argv { "orvanta" };
        argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
        std::string line;
        for (const char* a : argv)
            line += std::string(" ") + a;
        EXPECT_EQ(PlatformOnCommandLine(static_cast<int>(argv.size()), argv.data()), c.named) << line;
    }
}

// A listening Unix socket, as a Wayland compositor offers one, and what the compositor behind it
// does with each connection; closed (its file left behind, as a compositor that crashed leaves it)
// by Close().
class Compositor {
public:
    enum class Behaviour {
        Answers, // a compositor's first events: the sync's callback done, then its id's delete_id
        AnswersAfterAnError, // a wl_display error first, then the callback's done
        NeverAccepts, // connections wait in the socket's queue (a compositor stopped by SIGSTOP)
        AcceptsAndNeverAnswers, // a wedged compositor, or a program holding a stale socket open
        HangsUp, // the connection closed at once
        SendsNoMessage, // a header whose size is too small for one
    };

    Compositor(const QByteArray& path, Behaviour behaviour)
    {
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        std::copy(path.begin(), path.end(), address.sun_path);
        listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
        const bool bound
            = ::bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        EXPECT_TRUE(bound && ::listen(listening, 4) == 0) << path.constData();
        if (behaviour != Behaviour::NeverAccepts)
            serving = std::thread([this, behaviour] { Serve(behaviour); });
    }
    ~Compositor() { Close(); }
    Compositor(const Compositor&) = delete;
    Compositor& operator=(const Compositor&) = delete;
    void Close()
    {
        if (listening >= 0)
            ::shutdown(listening, SHUT_RDWR); // ends the accept() under way
        if (serving.joinable())
            serving.join();
        for (const int connection : held)
            ::close(connection);
        held.clear();
        if (listening >= 0)
            ::close(listening);
        listening = -1;
    }

private:
    void Serve(Behaviour behaviour)
    {
        for (;;) {
            const int connection = ::accept(listening, nullptr, nullptr);
            if (connection < 0)
                return;
            held.push_back(connection);
            if (behaviour == Behaviour::HangsUp) {
                ::shutdown(connection, SHUT_RDWR);
                continue;
            }
            if (behaviour == Behaviour::AcceptsAndNeverAnswers)
                continue;
            std::array<std::uint32_t, 3> sync {};
            if (::recv(connection, sync.data(), sizeof sync, MSG_WAITALL) != sizeof sync)
                continue;
            // wl_callback (the sync's new id) done (opcode 0) with a serial; wl_display (1)
            // delete_id (1) of that id; wl_display error (0): object, code, a message of 4 bytes.
            const std::uint32_t callback = sync[2];
            const std::array<std::uint32_t, 3> done { callback, 12 << 16 | 0, 7 };
            const std::array<std::uint32_t, 3> deleted { 1, 12 << 16 | 1, callback };
            const std::array<std::uint32_t, 6> error { 1, 24 << 16 | 0, 1, 0, 4, 0x00727265 };
            const std::array<std::uint32_t, 3> tooShort { 1, 4 << 16 | 1, 0 };
            const auto send = [connection](const auto& words) {
                ::send(connection, words.data(), sizeof words, MSG_NOSIGNAL);
            };
            switch (behaviour) {
            case Behaviour::Answers:
                send(done);
                send(deleted);
                break;
            case Behaviour::AnswersAfterAnError:
                send(error);
                send(done);
                break;
            case Behaviour::SendsNoMessage:
                send(tooShort);
                break;
            default:
                break;
            }
        }
    }

    int listening = -1;
    std::thread serving;
    std::vector<int> held; // the connections accepted, open until Close()
};

TEST(StartingQt, AWaylandDisplayCountsOnlyWhereACompositorAnswers)
{
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    const QByteArray dir = runtime.path().toUtf8();
    using enum Compositor::Behaviour;
    Compositor served(dir + "/wayland-served", Answers);
    Compositor ended(dir + "/wayland-ended", Answers);
    ended.Close();

    EXPECT_TRUE(WaylandDisplayAnswers("wayland-served", dir));
    EXPECT_TRUE(WaylandDisplayAnswers(dir + "/wayland-served", "")); // a path needs no runtime dir
    EXPECT_TRUE(WaylandDisplayAnswers(dir + "/wayland-served", "/nowhere"));
    EXPECT_FALSE(WaylandDisplayAnswers("wayland-ended", dir)); // its file is left, nobody listens
    EXPECT_FALSE(WaylandDisplayAnswers("wayland-nobody", dir));
    EXPECT_FALSE(WaylandDisplayAnswers("wayland-served", "")); // a name alone is looked for nowhere
    EXPECT_FALSE(WaylandDisplayAnswers("", dir));
    EXPECT_FALSE(WaylandDisplayAnswers("/" + QByteArray(200, 'w'), "")); // longer than a socket's name
}

// A socket that takes the connection counts only once the compositor behind it answers: one that
// is stopped or wedged counts as none after a few seconds, where Qt would wait for ever.
TEST(StartingQt, AWaylandSocketThatNeverAnswersCountsAsNone)
{
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    const QByteArray dir = runtime.path().toUtf8();
    const struct {
        const char* name;
        Compositor::Behaviour behaviour;
        bool answers;
    } cases[] = {
        { "wayland-error-first", Compositor::Behaviour::AnswersAfterAnError, true },
        { "wayland-stopped", Compositor::Behaviour::NeverAccepts, false },
        { "wayland-wedged", Compositor::Behaviour::AcceptsAndNeverAnswers, false },
        { "wayland-hangs-up", Compositor::Behaviour::HangsUp, false },
        { "wayland-garbled", Compositor::Behaviour::SendsNoMessage, false },
    };
    for (const auto& c : cases) {
        Compositor compositor(dir + '/' + c.name, c.behaviour);
        EXPECT_EQ(WaylandDisplayAnswers(c.name, dir), c.answers) << c.name;
    }
}

TEST(StartingQt, ThePlatformsToTryFollowTheSessionsDisplaysAndEndInMinimal)
{
    EXPECT_EQ(PlatformsToTry(false, false), QByteArray());
    EXPECT_EQ(PlatformsToTry(false, true), "xcb;minimal");
    EXPECT_EQ(PlatformsToTry(true, false), "wayland;minimal");
    EXPECT_EQ(PlatformsToTry(true, true), "wayland;xcb;minimal");
}

} // namespace
