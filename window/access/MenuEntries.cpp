// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/access/MenuEntries.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QTimer>
#include <QWindow>

#include "window/access/Extents.h"
#include "window/access/Mnemonics.h"
#include "window/access/ModalBoxes.h"

namespace orvanta {

// Answers a screen reader's questions about one QAction from the menu or menu bar that shows it,
// and carries out what the reader asks of it. The action is held through a QPointer and its menu
// is looked up afresh whenever it is needed, so an entry whose action is deleted or taken out of
// its menu turns invalid by itself. Geometry, state and actions go through that lookup, and
// actions are also withheld while a modal box blocks the menu.
MenuEntryAccessible::MenuEntryAccessible(QAction* entry)
    : action(entry)
{
}

QWidget* MenuEntryAccessible::MenuOf(const QAction& action)
{
    // An action may be associated with other objects too, such as tool buttons, which are passed
    // over. If several menus show it, the first in the list stands for them all.
    for (QObject* shown : action.associatedObjects()) {
        if (qobject_cast<QMenu*>(shown) || qobject_cast<QMenuBar*>(shown))
            return static_cast<QWidget*>(shown);
    }
    return nullptr;
}

QWidget* MenuEntryAccessible::Menu() const { return action ? MenuOf(*action) : nullptr; }

bool MenuEntryAccessible::isValid() const { return Menu() != nullptr; }

QObject* MenuEntryAccessible::object() const { return action; }

// A menu that is not open has no window of its own yet: the entry is in the window it opens from.
QWindow* MenuEntryAccessible::window() const
{
    const QWidget* menu = Menu();
    if (!menu)
        return nullptr;
    if (QWindow* own = menu->windowHandle())
        return own;
    // A closed menu borrows the window of its nearest ancestor that has a native one; without such
    // an ancestor the answer is null.
    const QWidget* native = menu->nativeParentWidget();
    return native ? native->windowHandle() : nullptr;
}

QAccessibleInterface* MenuEntryAccessible::parent() const
{
    return QAccessible::queryAccessibleInterface(Menu());
}

// An entry that opens a menu has that menu as its one child.
QAccessibleInterface* MenuEntryAccessible::child(int index) const
{
    // childCount() has already checked the action, so a deleted one is not dereferenced here.
    return index == 0 && childCount() == 1 ? QAccessible::queryAccessibleInterface(action->menu()) : nullptr;
}

int MenuEntryAccessible::childCount() const { return action && action->menu() ? 1 : 0; }

int MenuEntryAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    // Comparing pointers is enough because Qt caches one interface per object, so child(0) returns
    // the same one each time.
    return child && childCount() == 1 && child == this->child(0) ? 0 : -1;
}

QAccessibleInterface* MenuEntryAccessible::childAt(int x, int y) const
{
    QAccessibleInterface* menu = child(0);
    return menu && menu->rect().contains(x, y) ? menu : nullptr;
}

QString MenuEntryAccessible::text(QAccessible::Text t) const
{
    if (!action)
        return {};
    if (t == QAccessible::Name)
        return WithoutMnemonic(action->text());
    // A shortcut goes before the mnemonic: "&Open" with Ctrl+O gives "Ctrl+O", and without a
    // shortcut "Alt+O".
    if (t == QAccessible::Accelerator)
        return action->shortcut().isEmpty() ? MnemonicKey(action->text()) : action->shortcut().toString();
    return {};
}

QRect MenuEntryAccessible::rect() const
{
    const QWidget* menu = Menu();
    QRect place;
    if (const auto* bar = qobject_cast<const QMenuBar*>(menu))
        place = bar->actionGeometry(action);
    else if (const auto* list = qobject_cast<const QMenu*>(menu))
        place = list->actionGeometry(action);
    // actionGeometry answers in the menu's own coordinates, so Extents is given the menu as well.
    // With no menu the result is a null rectangle.
    return menu ? Extents(*menu, place) : place;
}

QAccessible::Role MenuEntryAccessible::role() const
{
    return action && action->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
}

QAccessible::State MenuEntryAccessible::state() const
{
    QAccessible::State state;
    const QWidget* menu = Menu();
    if (!action || !menu)
        return state;
    // An entry of a closed menu is invisible even when its action is not hidden.
    state.invisible = !menu->testAttribute(Qt::WA_WState_Visible) || !action->isVisible();
    if (const auto* bar = qobject_cast<const QMenuBar*>(menu))
        state.focused = bar->activeAction() == action;
    else if (const auto* list = qobject_cast<const QMenu*>(menu))
        state.focused = list->activeAction() == action;
    state.hotTracked = menu->style()->styleHint(QStyle::SH_Menu_MouseTracking) != 0;
    state.disabled = action->isSeparator() || !action->isEnabled();
    state.checked = action->isChecked();
    state.checkable = action->isCheckable();
    return state;
}

void* MenuEntryAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The cast comes before the conversion to void*, because the second base lies at another
    // address than the object and the caller casts the void* straight back.
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
}

QStringList MenuEntryAccessible::actionNames() const
{
    const QWidget* menu = Menu();
    // A menu is found only for a living action, so this test also guards the uses of action below.
    // A disabled entry still lists its action, but doAction ignores it.
    if (!menu || action->isSeparator() || BlockedByModalBox(*menu))
        return {};
    return { action->menu() ? showMenuAction() : pressAction() };
}

void MenuEntryAccessible::doAction(const QString& name)
{
    QWidget* menu = Menu();
    if (!menu || !action->isEnabled() || BlockedByModalBox(*menu))
        return;
    if (name == pressAction()) {
        // The reader waits for its call to return, and an entry may open a modal box that returns
        // only once it is closed: the entry is triggered after the call, if by then no box blocks
        // its menu.
        QAction* entry = action;
        // The lambda holds the action and not this interface, which may be gone by then. With the
        // action as the timer's context, the call is dropped if the action is deleted first.
        QTimer::singleShot(0, entry, [entry] {
            if (const QWidget* shown = MenuOf(*entry); shown && !BlockedByModalBox(*shown))
                entry->trigger();
        });
    } else if (name == showMenuAction() && action->menu()) {
        // Opens the entry's menu, or closes it when it is open.
        if (action->menu()->isVisible())
            action->menu()->hide();
        else if (auto* bar = qobject_cast<QMenuBar*>(menu))
            bar->setActiveAction(action);
        else if (auto* list = qobject_cast<QMenu*>(menu))
            list->setActiveAction(action);
    }
}

QStringList MenuEntryAccessible::keyBindingsForAction(const QString&) const
{
    // Only a real shortcut counts here; the mnemonic is given by text() alone.
    if (!action || action->shortcut().isEmpty())
        return {};
    return { action->shortcut().toString() };
}

} // namespace orvanta
