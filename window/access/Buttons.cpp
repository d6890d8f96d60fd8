// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/access/Buttons.h"

#include <QCheckBox>
#include <QKeySequence>
#include <QPushButton>
#include <QTimer>

#include "window/access/Mnemonics.h"

namespace orvanta {

namespace {

constexpr int pressedFor = 100; // milliseconds, as long as the toolkit's animated click

} // namespace

ButtonAccessible::ButtonAccessible(QAbstractButton* button)
    : ControlAccessible(button)
{
    // What the button controls: the objects its click, or its change of state, is connected to.
    if (button->isCheckable())
        addControllingSignal(QStringLiteral("toggled(bool)"));
    else
        addControllingSignal(QStringLiteral("clicked()"));
}

QAccessible::Role ButtonAccessible::role() const
{
    // The menu is tested first, so a push button with a menu is a menu button even if it is
    // checkable. Actions chooses by this role, so a change here also changes what a reader can do.
    const auto* push = qobject_cast<const QPushButton*>(&Button());
    if (push && push->menu())
        return QAccessible::ButtonMenu;
    if (Button().isCheckable())
        return Button().autoExclusive() ? QAccessible::RadioButton : QAccessible::CheckBox;
    return QAccessible::Button;
}

QAccessible::State ButtonAccessible::state() const
{
    QAccessible::State state = ControlAccessible::state();
    const auto* box = qobject_cast<const QCheckBox*>(&Button());
    state.checkable = Button().isCheckable();
    state.checked = Button().isChecked();
    state.checkStateMixed = box && box->checkState() == Qt::PartiallyChecked;
    state.pressed = Button().isDown();
    if (const auto* push = qobject_cast<const QPushButton*>(&Button())) {
        state.defaultButton = push->isDefault();
        state.hasPopup = push->menu() != nullptr;
    }
    return state;
}

QString ButtonAccessible::text(QAccessible::Text t) const
{
    QString text;
    if (t == QAccessible::Name) {
        // The accessible name set on the widget wins over the caption. Whatever is still empty at
        // the end, and every other kind of text, comes from the base class.
        text = widget()->accessibleName();
        if (text.isEmpty())
            text = WithoutMnemonic(Button().text());
    } else if (t == QAccessible::Accelerator) {
        const auto* push = qobject_cast<const QPushButton*>(&Button());
        // A default push button answers with the Enter key in place of its caption's mnemonic.
        text = push && push->isDefault() ? QKeySequence(Qt::Key_Enter).toString(QKeySequence::NativeText)
                                         : MnemonicKey(Button().text());
    }
    return text.isEmpty() ? ControlAccessible::text(t) : text;
}

QStringList ButtonAccessible::keyBindingsForAction(const QString& name) const
{
    if (name == pressAction())
        return { Button().shortcut().toString() };
    return {};
}

QStringList ButtonAccessible::Actions() const
{
    QStringList names;
    // A disabled button offers none of its own actions, only those of the base, which are added
    // last in either case.
    if (Button().isEnabled()) {
        switch (role()) {
        case QAccessible::ButtonMenu:
            names << showMenuAction();
            break;
        case QAccessible::RadioButton:
        case QAccessible::CheckBox:
            names << toggleAction();
            break;
        default:
            names << pressAction();
            break;
        }
    }
    return names + ControlAccessible::Actions();
}

void ButtonAccessible::Act(const QString& name)
{
    // doAction has already found the button unblocked at this moment. A disabled button stops
    // here, before the base's actions too.
    QAbstractButton* button = &Button();
    if (!button->isEnabled())
        return;
    if (name == pressAction() || name == showMenuAction()) {
        // Shown pressed for a moment, then clicked, unless a box blocks the button by then.
        button->setDown(true);
        // The button is the timer's context: if it is destroyed within the 100 milliseconds, the
        // click is dropped with it. The lambda holds the button and not this interface. It lifts
        // the button before testing for a box, so that a blocked one does not stay drawn pressed.
        QTimer::singleShot(pressedFor, button, [button] {
            button->setDown(false);
            if (!BlockedByModalBox(*button))
                button->click();
        });
    } else if (name == toggleAction()) {
        // Done at once, without the pressed look. toggle() emits toggled but not clicked, which
        // fits the signal named in the constructor for checkable buttons.
        button->toggle();
    } else {
        ControlAccessible::Act(name);
    }
}

} // namespace orvanta
