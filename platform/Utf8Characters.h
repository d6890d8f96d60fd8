// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt reads and writes the C library's text as UTF-8. Where the environment names no locale (a bare
// system, a container, `env -i`) or one whose characters are not UTF-8, Qt 6.8 and later switch the
// character type to a UTF-8 locale themselves, and say so on every start, in four lines ("Detected
// locale "C" with character encoding "ANSI_X3.4-1968", which is not UTF-8. Qt depends on a UTF-8
// locale, and has switched to "C.UTF-8" instead. ...": QCoreApplicationPrivate::initLocale), even
// where nobody chose a locale at all. Seen with Qt 6.8.2; 6.11.2's code is the same. Qt 6.4.2
// neither switches nor says anything (its check reads a stand-in for nl_langinfo that always
// answers UTF-8), and takes the text as UTF-8 all the same. The program makes the same switch
// first, before its application exists, so that it starts quietly. A locale set for everything with
// LC_ALL is the user's explicit choice and stays as it is. What would let it go: a Qt that makes
// the switch without a word (as it already does on macOS where no locale is named), in every Qt the
// program supports.
//
//   orvanta::ChooseUtf8Characters();
//   QApplication app(argc, argv);

#include <string>
#include <string_view>

namespace orvanta {

// True for the names the C library gives the UTF-8 character set ("UTF-8", "utf8").
bool IsUtf8(std::string_view codeset);

// The UTF-8 form of a locale's name, as Qt forms it: the name without its character set and
// variant, then ".UTF-8" ("de_DE.ISO-8859-1@euro" gives "de_DE.UTF-8", "C" gives "C.UTF-8").
std::string Utf8FormOf(std::string_view locale);

// Where LC_ALL is unset and the character type the environment gives is not UTF-8, sets LC_CTYPE
// in the environment to its UTF-8 form, or to C.UTF-8 where that form is not installed.
void ChooseUtf8Characters();

} // namespace orvanta
