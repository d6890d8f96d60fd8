// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/StartingQt.h"

#include <QLocale>
#include <algorithm>
#include <array>
#include <clocale>
#include <string_view>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace orvanta {

namespace {

// The flags that Qt reads together with the argument after them while it chooses its platform
// (the X11 aliases -geometry, -title and -icon among them); "--flag" counts as "-flag".
constexpr std::array<std::string_view, 9> flagsWithAnArgument { "-platform", "-platformpluginpath",
    "-platformtheme", "-qwindowgeometry", "-geometry", "-qwindowtitle", "-title", "-qwindowicon", "-icon" };

} // namespace

bool ScaleFactorBelowOne(const QByteArray& setting)
{
    bool number = false;
    const double factor = setting.toDouble(&number); // as Qt reads it: blanks around, a point, an exponent
    return number && factor < 1;
}

bool PlatformOnCommandLine(int argc, const char* const argv[])
{
    bool named = false;
    // Entry 0 is the program's own name, so the flags start at 1.
    for (int i = 1; i < argc; ++i) {
        std::string_view flag = argv[i] ? argv[i] : "";
        if (flag.size() < 2 || flag[0] != '-')
            continue;
        if (flag[1] == '-')
            flag.remove_prefix(1);
        // The whole flag must match, which is why "-platform=name" does not count.
        const bool takesAnArgument = std::find(flagsWithAnArgument.begin(), flagsWithAnArgument.end(), flag)
            != flagsWithAnArgument.end();
        if (takesAnArgument && i + 1 < argc) {
            named = named || flag == "-platform";
            // In "-qwindowtitle -platform" this steps over the second word, so it is taken as a
            // title and not as a choice of platform.
            ++i; // the flag's argument, never a flag of its own
        }
    }
    return named;
}

bool WaylandDisplayAnswers(const QByteArray& display, const QByteArray& runtimeDir)
{
    // A relative name can be found only inside the runtime directory, so it needs both values.
    if (display.isEmpty() || (!display.startsWith('/') && runtimeDir.isEmpty()))
        return false;
    const QByteArray path = display.startsWith('/') ? display : runtimeDir + '/' + display;
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    // An equal length is refused too, which leaves room for the closing zero that the zeroed
    // address already holds.
    if (static_cast<std::size_t>(path.size()) >= sizeof address.sun_path)
        return false;
    std::copy(path.begin(), path.end(), address.sun_path);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return false;
    // Connecting succeeds only if something is listening; a socket file left behind by an ended
    // session refuses. Nothing is sent, and the socket is closed either way.
    const bool answers = ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(socket);
    return answers;
}

QByteArray PlatformsToTry(bool waylandDisplay, bool x11Display)
{
    // An empty list is returned here because otherwise "minimal" alone would be offered.
    if (!waylandDisplay && !x11Display)
        return {};
    QByteArray platforms;
    if (waylandDisplay)
        platforms += "wayland;";
    if (x11Display)
        platforms += "xcb;";
    return platforms + "minimal";
}

void WriteNumbersWithAPoint()
{
    // Only the number category is changed, so the C library's other locale settings stay. Qt keeps
    // a default locale of its own, hence the second call.
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(QLocale::c());
}

} // namespace orvanta
