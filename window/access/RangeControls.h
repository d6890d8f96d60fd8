// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A scroll bar in the program's terms: its value is Value / scale, from Min to Max whichever end
// each lies at (never the slider's inner, possibly negated, number), and its text is the window's
// ("23.45° S").
//
// Qt 6.4 cannot send a slider's value text, and a slider is heard as its bare number ("Month slider
// 6", "Table rows slider 0"). A spin box is heard with its text, so a bar is one: the value is then
// the window's own words ("Latitude 23.45° S spin button", "Month Jun").

#include <QScrollBar>
#include <functional>
#include <string>

#include "state/Types.h"
#include "window/access/ControlAccessible.h"

namespace orvanta {

class ScrollBar;

class BarAccessible final : public ControlAccessible,
                            public QAccessibleValueInterface,
                            public QAccessibleTextInterface {
public:
    explicit BarAccessible(ScrollBar* bar);

    int scale = 1;
    std::function<std::string(Integer)> valueText;

    // Not while the bar's slider moves: the toolkit's notice of that move, which carries the
    // slider's inner number (negated on a mirrored bar, unscaled), is then dropped, and the bar's own
    // notice of its Value is the one a reader hears.
    bool isValid() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;
    // The frame around a bar is not its label: the bar has a name of its own.
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override;
    QString text(QAccessible::Text t) const override;

    // The value.
    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    QVariant minimumValue() const override;
    QVariant maximumValue() const override;
    QVariant minimumStepSize() const override;

    // The value text, read only.
    void selection(int, int* start, int* end) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override { }
    void removeSelection(int) override { }
    void setSelection(int, int, int) override { }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override { }
    QString text(int start, int end) const override;
    int characterCount() const override;
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override { }
    QString attributes(int, int* start, int* end) const override;

private:
    ScrollBar& Bar() const;
    QString ValueText() const;
    QVariant Scaled(Integer v) const;
};

// A scroll bar of the toolkit's own, such as those that scroll the window's contents: heard as the
// toolkit presents it (its number and range), but set by no reader while a modal box blocks it.
class PlainBarAccessible final : public ControlAccessible, public QAccessibleValueInterface {
public:
    explicit PlainBarAccessible(QScrollBar* bar);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    QVariant minimumValue() const override;
    QVariant maximumValue() const override;
    QVariant minimumStepSize() const override;

private:
    QScrollBar& Bar() const;
};

} // namespace orvanta
