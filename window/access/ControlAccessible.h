// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The base of the interfaces of the controls a screen reader may act on: the toolkit's actions for
// a control (the focus), offered and done only while no modal box blocks it (ModalBoxes.h).

#include "window/access/Extents.h"
#include "window/access/ModalBoxes.h"

namespace orvanta {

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
