// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A push button or a check box as screen readers know it from the toolkit (its caption, its role,
// checked or pressed, its key), but acting only while no modal box blocks it. A press clicks once
// the reader's call has returned, as the toolkit's animated click does, and only if by then no box
// blocks the button.

#include <QAbstractButton>

#include "window/access/ControlAccessible.h"

namespace orvanta {

class ButtonAccessible final : public ControlAccessible {
public:
    explicit ButtonAccessible(QAbstractButton* button);

    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    QStringList keyBindingsForAction(const QString& name) const override;

private:
    QAbstractButton& Button() const { return *static_cast<QAbstractButton*>(widget()); }
    QStringList Actions() const override;
    void Act(const QString& name) override;
};

} // namespace orvanta
