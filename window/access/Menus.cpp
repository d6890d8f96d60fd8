// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/access/Menus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace orvanta {

// Presents a menu or menu bar as the list of its actions: a child's index is its action's position
// in that list, and child and indexOfChild translate between the two. A menu names as its parent
// the entry that opens it, so that bar, entries and menus form one tree.
int EntriesAccessible::childCount() const { return static_cast<int>(widget()->actions().size()); }

QAccessibleInterface* EntriesAccessible::child(int index) const
{
    const QList<QAction*> entries = widget()->actions();
    return index >= 0 && index < entries.size() ? QAccessible::queryAccessibleInterface(entries.at(index))
                                                : nullptr;
}

int EntriesAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    if (!child || (child->role() != QAccessible::MenuItem && child->role() != QAccessible::Separator))
        return -1;
    // An entry whose action is gone or belongs to another menu is not found, which gives -1.
    return static_cast<int>(widget()->actions().indexOf(qobject_cast<QAction*>(child->object())));
}

QAccessibleInterface* EntriesAccessible::childAt(int x, int y) const
{
    QAccessibleInterface* found = WidgetAccessible::childAt(x, y);
    return found && found->role() != QAccessible::Separator ? found : nullptr;
}

MenuBarAccessible::MenuBarAccessible(QMenuBar* bar)
    : EntriesAccessible(bar, QAccessible::MenuBar)
{
}

MenuAccessible::MenuAccessible(QMenu* menu)
    : EntriesAccessible(menu, QAccessible::PopupMenu)
{
}

QMenu& MenuAccessible::Menu() const { return *static_cast<QMenu*>(widget()); }

QString MenuAccessible::text(QAccessible::Text t) const
{
    const QString text = EntriesAccessible::text(t);
    return text.isEmpty() && t == QAccessible::Name ? Menu().windowTitle() : text;
}

QAccessibleInterface* MenuAccessible::parent() const
{
    QAction* opening = Menu().menuAction();
    if (opening) {
        QList<QObject*> shownIn { Menu().parentWidget() };
        shownIn += opening->associatedObjects();
        for (QObject* shown : shownIn) {
            const bool menu = qobject_cast<QMenu*>(shown) || qobject_cast<QMenuBar*>(shown);
            // The entry counts only if another menu or bar really lists it; a menu that held its
            // own action would otherwise become its own ancestor.
            if (menu && shown != &Menu() && static_cast<QWidget*>(shown)->actions().contains(opening))
                return QAccessible::queryAccessibleInterface(opening);
        }
    }
    // A menu that no entry opens, such as a context menu, keeps the ordinary parent.
    return EntriesAccessible::parent();
}

} // namespace orvanta
