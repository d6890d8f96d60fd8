// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The mnemonic in a caption ("E&xit"): a screen reader hears the caption without its '&' and is
// told the key that goes with it. A doubled "&&" shows a single '&' and marks nothing.

#include <QString>

namespace orvanta {

QString WithoutMnemonic(const QString& caption); // "Exit"
QString MnemonicKey(const QString& caption); // "Alt+x"; empty for a caption without a mnemonic

} // namespace orvanta
