// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The menu bar and its menus as screen readers know them from the toolkit: their entries as their
// children (MenuEntries.h), a menu under the entry that opens it, and their extents in the screen's
// pixels.

#include "window/access/Extents.h"

class QMenu;
class QMenuBar;
class QWidget;

namespace orvanta {

// The entries of a menu or of the menu bar, in their order.
class EntriesAccessible : public WidgetAccessible {
public:
    using WidgetAccessible::WidgetAccessible;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override; // a separator is no place to be
};

class MenuBarAccessible final : public EntriesAccessible {
public:
    explicit MenuBarAccessible(QMenuBar* bar);
};

class MenuAccessible final : public EntriesAccessible {
public:
    explicit MenuAccessible(QMenu* menu);

    QString text(QAccessible::Text t) const override;
    QAccessibleInterface* parent() const override; // the entry that opens it

private:
    QMenu& Menu() const;
};

} // namespace orvanta
