// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the program settles with Qt before its application object exists, read the way Qt reads
// its own settings.

#include <QByteArray>

namespace orvanta {

// True when a QT_SCALE_FACTOR setting asks for a factor below 1. Qt's widgets cannot paint at a
// device pixel ratio below 1 (their painters never scale below it: the panels stay empty and each
// control shows its top-left part at most), so the program starts at 1 instead.
bool ScaleFactorBelowOne(const QByteArray& setting);

} // namespace orvanta
