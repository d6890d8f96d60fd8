// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Utf8Characters.h"

#include <QByteArray>
#include <QtGlobal>
#include <array>
#include <clocale>
#include <langinfo.h>
#include <strings.h>

namespace orvanta {

// The environment's character type is probed by setting it in the C library, and a codeset other
// than UTF-8 leads to trying replacements the same way. The first one accepted is left in LC_CTYPE
// for Qt. Each probe ends back in the "C" locale, so only the environment carries the result.
bool IsUtf8(std::string_view codeset)
{
    const std::string name(codeset);
    return strcasecmp(name.c_str(), "UTF-8") == 0 || strcasecmp(name.c_str(), "utf8") == 0;
}

std::string Utf8FormOf(std::string_view locale)
{
    // A name with neither mark gives npos, and substr keeps it whole.
    locale = locale.substr(0, locale.find_first_of(".@"));
    return std::string(locale) + ".UTF-8";
}

void ChooseUtf8Characters()
{
    // An LC_ALL set to nothing counts as unset.
    if (!qEnvironmentVariableIsEmpty("LC_ALL"))
        return;
    const char* chosen = std::setlocale(LC_CTYPE, ""); // null where the named locale is not installed
    if (chosen && IsUtf8(nl_langinfo(CODESET))) {
        std::setlocale(LC_CTYPE, "C"); // as a program starts; Qt reads the environment again
        return;
    }
    const std::array<std::string, 3> candidates { Utf8FormOf(chosen ? chosen : "C"), "C.UTF-8", "C.utf8" };
    for (const std::string& candidate : candidates) {
        if (std::setlocale(LC_CTYPE, candidate.c_str())) {
            qputenv("LC_CTYPE", QByteArray::fromStdString(candidate));
            break;
        }
    }
    std::setlocale(LC_CTYPE, "C");
}

} // namespace orvanta
