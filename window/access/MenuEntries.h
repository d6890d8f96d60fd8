// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An entry of a menu or of the menu bar as screen readers know it from the toolkit (its caption
// and key, its place, the menu it opens), but acting only while no modal box blocks its menu. A
// press triggers the entry once the reader's call has returned, as a box it opens may not return
// before it is closed; the mouse and the keys trigger it at once, as ever.

#include <QAccessibleInterface>
#include <QPointer>

class QAction;

namespace orvanta {

class MenuEntryAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    explicit MenuEntryAccessible(QAction* action);

    // The menu or menu bar that shows the action; none for an action that no menu shows.
    static QWidget* MenuOf(const QAction& action);

    bool isValid() const override;
    QObject* object() const override;
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override { }
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& name) override;
    QStringList keyBindingsForAction(const QString& name) const override;

private:
    QWidget* Menu() const;

    QPointer<QAction> action;
};

} // namespace orvanta
