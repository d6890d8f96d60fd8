// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/access/ControlAccessible.h"

namespace orvanta {

QStringList ControlAccessible::actionNames() const { return Blocked() ? QStringList() : Actions(); }

void ControlAccessible::doAction(const QString& name)
{
    // Tested again here, since a box may have opened after the reader asked for the names.
    if (!Blocked())
        Act(name);
}

} // namespace orvanta
