// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/access/ScrollArea.h"

#include <QScrollArea>
#include <QScrollBar>

namespace orvanta {

ScrollAreaAccessible::ScrollAreaAccessible(QScrollArea* area)
    : WidgetAccessible(area)
{
}

// The viewport, then the widgets that hold the bars along the bottom and the right edge while the
// bars are shown, as the toolkit lists them.
QWidgetList ScrollAreaAccessible::Parts() const
{
    const auto* area = static_cast<const QScrollArea*>(widget());
    QWidgetList parts { area->viewport() };
    for (const QScrollBar* bar : { area->horizontalScrollBar(), area->verticalScrollBar() })
        if (bar->isVisible())
            parts.append(bar->parentWidget());
    return parts;
}

int ScrollAreaAccessible::childCount() const { return static_cast<int>(Parts().size()); }

QAccessibleInterface* ScrollAreaAccessible::child(int index) const
{
    const QWidgetList parts = Parts();
    return index >= 0 && index < parts.size() ? QAccessible::queryAccessibleInterface(parts.at(index))
                                              : nullptr;
}

int ScrollAreaAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    return child ? static_cast<int>(Parts().indexOf(qobject_cast<QWidget*>(child->object()))) : -1;
}

} // namespace orvanta
