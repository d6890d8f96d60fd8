// SPDX-License-Identifier: GPL-3.0-or-later
// What the program settles with Qt before it starts.
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

#include "window/StartingQt.h"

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
        EXPECT_EQ(ScaleFactorBelowOne(c.setting), c.belowOne) << '"' << c.setting << '"';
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

// A listening Unix socket, as a Wayland compositor offers one; closed (its file left behind, as a
// compositor that crashed leaves it) by Close().
class Compositor {
public:
    explicit Compositor(const QByteArray& path)
    {
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        std::copy(path.begin(), path.end(), address.sun_path);
        listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
        const bool bound = ::bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        EXPECT_TRUE(bound && ::listen(listening, 4) == 0) << path.constData();
    }
    ~Compositor() { Close(); }
    Compositor(const Compositor&) = delete;
    Compositor& operator=(const Compositor&) = delete;
    void Close()
    {
        if (listening >= 0)
            ::close(listening);
        listening = -1;
    }

private:
    int listening = -1;
};

TEST(StartingQt, AWaylandDisplayCountsOnlyWhereACompositorAnswers)
{
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    const QByteArray dir = runtime.path().toUtf8();
    Compositor served(dir + "/wayland-served");
    Compositor ended(dir + "/wayland-ended");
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

TEST(StartingQt, ThePlatformsToTryFollowTheSessionsDisplaysAndEndInMinimal)
{
    EXPECT_EQ(PlatformsToTry(false, false), QByteArray());
    EXPECT_EQ(PlatformsToTry(false, true), "xcb;minimal");
    EXPECT_EQ(PlatformsToTry(true, false), "wayland;minimal");
    EXPECT_EQ(PlatformsToTry(true, true), "wayland;xcb;minimal");
}

} // namespace
