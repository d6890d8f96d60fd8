// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/StartingQt.h"

#include <QLocale>
#include <QStringList>
#include <QStringView>
#include <algorithm>
#include <array>
#include <clocale>
#include <cmath>
#include <optional>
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

// Qt reads every scale factor as QString::toDouble does (with "nan" and "inf" among its numbers).
std::optional<double> FactorOf(QStringView text)
{
    bool number = false;
    const double factor = text.toDouble(&number);
    return number ? std::optional(factor) : std::nullopt;
}

QString Written(double factor) { return QString::number(factor, 'g', 17); }

} // namespace

QString HeldScaleFactor(const QString& setting)
{
    const std::optional<double> factor = FactorOf(setting);
    if (!factor)
        return setting; // Qt ignores it: the factor stays 1
    return std::isnan(*factor) || *factor < lowestPixelRatio ? Written(lowestPixelRatio) : setting;
}

QString HeldScreenScaleFactors(const QString& setting)
{
    QStringList screens = setting.split(u';');
    for (QString& screen : screens) {
        const qsizetype factorAt = screen.lastIndexOf(u'=') + 1; // 0 for a factor without a name
        const std::optional<double> factor = FactorOf(QStringView(screen).mid(factorAt));
        if (factor && *factor > 0 && *factor < lowestPixelRatio) // Qt ignores the others (NaN among them)
            screen = screen.left(factorAt) + Written(lowestPixelRatio);
    }
    return screens.join(u';');
}

void HoldScaleSettings()
{
    const auto hold = [](const char* name, QString (*held)(const QString&)) {
        if (!qEnvironmentVariableIsSet(name))
            return;
        const QString given = qEnvironmentVariable(name);
        if (held(given) != given)
            qputenv(name, held(given).toLocal8Bit());
    };
    hold("QT_SCALE_FACTOR", HeldScaleFactor);
    hold("QT_SCREEN_SCALE_FACTORS", HeldScreenScaleFactors);
}

QByteArray RatioOutOfReach(double ratio)
{
    if (!(ratio > highestPixelRatio))
        return {};
    return "orvanta: cannot open a window at the screen's device pixel ratio of "
        + QByteArray::number(ratio, 'g', 6) + " (" + QByteArray::number(highestPixelRatio) + " at most)\n";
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
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return false;
    const bool answers = ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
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
