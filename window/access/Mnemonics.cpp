// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/access/Mnemonics.h"

#include <QKeySequence>

namespace orvanta {

namespace {

// Where the '&' that marks the mnemonic stands, or -1.
qsizetype MnemonicAt(const QString& caption)
{
    // Going on from at + 2 skips a doubled pair whole, and a '&' at the very end marks nothing. In
    // "A&&B&C" the answer is 4.
    for (qsizetype at = caption.indexOf(u'&'); at >= 0 && at + 1 < caption.size();
         at = caption.indexOf(u'&', at + 2)) {
        if (caption[at + 1] != u'&')
            return at;
    }
    return -1;
}

} // namespace

QString WithoutMnemonic(const QString& caption)
{
    QString shown = caption;
    if (const qsizetype at = MnemonicAt(caption); at >= 0)
        shown.remove(at, 1);
    // The mark is removed before the pairs are merged, while its index still holds: "A&&B&C"
    // becomes "A&BC".
    return shown.replace(QStringLiteral("&&"), QStringLiteral("&"));
}

QString MnemonicKey(const QString& caption)
{
    const qsizetype at = MnemonicAt(caption);
    return at < 0 ? QString() : QKeySequence(Qt::ALT).toString(QKeySequence::NativeText) + caption[at + 1];
}

} // namespace orvanta
