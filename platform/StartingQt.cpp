// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/StartingQt.h"

#include <QLocale>
#include <QStringList>
#include <QStringView>
#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <poll.h>
#include <string_view>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/ScreenMetrics.h"

namespace orvanta {

namespace {

// The flags that Qt reads together with the argument after them while it chooses its platform
// (the X11 aliases -geometry, -title and -icon among them); "--flag" counts as "-flag".
constexpr std::array<std::string_view, 9> flagsWithAnArgument { "-platform", "-platformpluginpath",
    "-platformtheme", "-qwindowgeometry", "-geometry", "-qwindowtitle", "-title", "-qwindowicon", "-icon" };

// The dots per inch Qt takes for ratio 1 on X11, Wayland and its offscreen platform.
constexpr double baseDpi = 96;

// Qt reads every scale factor as QString::toDouble does (with "nan" and "inf" among its numbers).
std::optional<double> FactorOf(QStringView text)
{
    bool number = false;
    const double factor = text.toDouble(&number);
    return number ? std::optional(factor) : std::nullopt;
}

QString Written(double factor) { return QString::number(factor, 'g', 17); }

// How long a compositor has to answer the first request: a live one answers at once; one that
// accepted the connection and never reads (stopped, wedged, or a socket another program holds open)
// would leave Qt's Wayland platform waiting in its first roundtrip for ever.
constexpr std::chrono::milliseconds answerWithin { 3000 };

// The Wayland protocol's first request and its answer: wl_display (object 1) sync (opcode 0) with a
// new wl_callback (object 2), answered by that callback's done event (opcode 0). Each message is a
// header of two words in the machine's byte order, the object and then the size in bytes (upper
// half) with the opcode (lower half), followed by its arguments.
constexpr std::uint32_t displayObject = 1;
constexpr std::uint32_t callbackObject = 2;
constexpr std::uint32_t syncRequest = 0;
constexpr std::uint32_t doneEvent = 0;
constexpr std::uint32_t syncSize = 12; // the header and the callback's id
constexpr std::size_t headerSize = 8;

// True when the compositor at the other end of the connected socket answers a sync before the
// deadline. Whatever it sends first (its delete_id, an error) is read past; a message too short to
// be one, or the end of the connection, is no answer.
bool SyncAnswered(int socket, std::chrono::steady_clock::time_point deadline)
{
    constexpr std::array<std::uint32_t, 3> sync { displayObject, syncSize << 16 | syncRequest,
        callbackObject };
    if (::send(socket, sync.data(), sizeof sync, MSG_NOSIGNAL) != static_cast<ssize_t>(sizeof sync))
        return false;
    std::array<char, 4096> received {};
    std::size_t held = 0; // bytes of messages not yet read past
    for (;;) {
        while (held >= headerSize) {
            std::array<std::uint32_t, 2> header {};
            std::memcpy(header.data(), received.data(), headerSize);
            const std::size_t size = header[1] >> 16;
            if (header[0] == callbackObject && (header[1] & 0xffff) == doneEvent)
                return true;
            if (size < headerSize || size > received.size())
                return false;
            if (held < size)
                break;
            std::memmove(received.data(), received.data() + size, held - size);
            held -= size;
        }
        const auto left
            = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd readable { socket, POLLIN, 0 };
        const int ready = ::poll(&readable, 1, static_cast<int>(std::max<std::int64_t>(left.count(), 0)));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return false; // silent until the deadline
        const ssize_t got = ::recv(socket, received.data() + held, received.size() - held, 0);
        if (got < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (got <= 0)
            return false;
        held += static_cast<std::size_t>(got);
    }
}

} // namespace

QString HeldScaleFactor(const QString& setting)
{
    const std::optional<double> factor = FactorOf(setting);
    if (!factor)
        return setting; // Qt ignores it: the factor stays 1
    if (std::isnan(*factor) || *factor < lowestPixelRatio)
        return Written(lowestPixelRatio);
    return *factor > highestPixelRatio ? Written(highestPixelRatio) : setting;
}

double GlobalFactor(const QString& setting) { return FactorOf(setting).value_or(1); }

QString HeldScreenScaleFactors(const QString& setting, double globalFactor)
{
    const double highest = highestPixelRatio / DrawingRatio(globalFactor);
    QStringList screens = setting.split(u';');
    for (QString& screen : screens) {
        const qsizetype factorAt = screen.lastIndexOf(u'=') + 1; // 0 for a factor without a name
        const std::optional<double> factor = FactorOf(QStringView(screen).mid(factorAt));
        if (!factor || !(*factor > 0))
            continue; // Qt ignores it (NaN among them)
        const double held = std::clamp(*factor, lowestPixelRatio, highest);
        if (held != *factor)
            screen = screen.left(factorAt) + Written(held);
    }
    return screens.join(u';');
}

int HeldFontDpi(int dpi, double globalFactor)
{
    const double highest = baseDpi * highestPixelRatio / DrawingRatio(globalFactor);
    return dpi > highest ? static_cast<int>(highest) : dpi;
}

void HoldScaleSettings()
{
    const auto hold = [](const char* name, const QString& given, const QString& held) {
        if (held != given)
            qputenv(name, held.toLocal8Bit());
    };
    QString global;
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
        const QString given = qEnvironmentVariable("QT_SCALE_FACTOR");
        global = HeldScaleFactor(given);
        hold("QT_SCALE_FACTOR", given, global);
    }
    if (qEnvironmentVariableIsSet("QT_SCREEN_SCALE_FACTORS")) {
        const QString given = qEnvironmentVariable("QT_SCREEN_SCALE_FACTORS");
        hold("QT_SCREEN_SCALE_FACTORS", given, HeldScreenScaleFactors(given, GlobalFactor(global)));
    }
    bool number = false;
    const int dpi = qEnvironmentVariableIntValue("QT_FONT_DPI", &number); // as Qt reads it
    if (number && dpi > 0) {
        const int held = HeldFontDpi(dpi, GlobalFactor(global));
        if (held != dpi)
            qputenv("QT_FONT_DPI", QByteArray::number(held));
    }
}

bool PlatformOnCommandLine(int argc, const char* const argv[])
{
    bool named = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view flag = argv[i] ? argv[i] : "";
        if (flag.size() < 2 || flag[0] != '-')
            continue;
        if (flag[1] == '-')
            flag.remove_prefix(1);
        const bool takesAnArgument = std::find(flagsWithAnArgument.begin(), flagsWithAnArgument.end(), flag)
            != flagsWithAnArgument.end();
        if (takesAnArgument && i + 1 < argc) {
            named = named || flag == "-platform";
            ++i; // the flag's argument, never a flag of its own
        }
    }
    return named;
}

bool WaylandDisplayAnswers(const QByteArray& display, const QByteArray& runtimeDir)
{
    if (display.isEmpty() || (!display.startsWith('/') && runtimeDir.isEmpty()))
        return false;
    const QByteArray path = display.startsWith('/') ? display : runtimeDir + '/' + display;
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    if (static_cast<std::size_t>(path.size()) >= sizeof address.sun_path)
        return false;
    std::copy(path.begin(), path.end(), address.sun_path);
    // Not blocking: a socket whose queue of connections is full refuses at once instead.
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (socket < 0)
        return false;
    const bool answers = ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0
        && SyncAnswered(socket, std::chrono::steady_clock::now() + answerWithin);
    ::close(socket);
    return answers;
}

QByteArray PlatformsToTry(bool waylandDisplay, bool x11Display)
{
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
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(QLocale::c());
}

} // namespace orvanta
