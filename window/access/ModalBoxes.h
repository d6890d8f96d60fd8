// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A modal box blocks the window beneath it: while the box is open the window takes no input from
// the keyboard or the mouse, and none from a screen reader either. The interfaces of the window's
// controls and menu entries ask here before they act.

#include "Extents.h"

namespace orvanta {

// True while a modal box is open that the widget is no part of.
bool BlockedByModalBox(const QWidget& widget);

// A control a screen reader may act on, with the toolkit's actions for it (the focus): while a
// modal box blocks it, it offers none and does none.
class ControlAccessible : public WidgetAccessible {
public:
    using WidgetAccessible::WidgetAccessible;

    QStringList actionNames() const final;
    void doAction(const QString& name) final;

protected:
    bool Blocked() const { return BlockedByModalBox(*widget()); }
    // The control's own actions, asked for only while nothing blocks it.
    virtual QStringList Actions() const { return QAccessibleWidget::actionNames(); }
    virtual void Act(const QString& name) { QAccessibleWidget::doAction(name); }
};

} // namespace orvanta
