// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/access/RangeControls.h"

#include <algorithm>
#include <cmath>

#include "state/Numeric.h"
#include "window/controls/ScrollBar.h"

namespace orvanta {

// Lets a screen reader read and set two kinds of scroll bar by number. The program's own bar gives
// its Value divided by scale and offers the same value as read-only text; a toolkit bar gives its
// plain integers. In both, a number from the reader is refused if the bar is disabled or blocked
// or the number is unusable, then clamped to the range, and only then made whole and set.
BarAccessible::BarAccessible(ScrollBar* bar)
    : ControlAccessible(bar, QAccessible::SpinBox)
{
}

ScrollBar& BarAccessible::Bar() const { return *static_cast<ScrollBar*>(widget()); }

QString BarAccessible::ValueText() const
{
    // Without a valueText function the text is the bare Value, not divided by scale.
    return valueText ? QString::fromStdString(valueText(Bar().Value())) : QString::number(Bar().Value());
}

QVariant BarAccessible::Scaled(Integer v) const
{
    // At scale 1 the reader gets a whole number, otherwise a fraction: at scale 100 a Value of
    // 2345 is given as 23.45.
    return scale == 1 ? QVariant(static_cast<int>(v)) : QVariant(static_cast<double>(v) / scale);
}

bool BarAccessible::isValid() const { return ControlAccessible::isValid() && Bar().Settled(); }

// Each interface is a base of its own at its own address, so the pointer is cast to the one asked
// for before it becomes a void*.
void* BarAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface*>(this);
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return ControlAccessible::interface_cast(type);
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>> BarAccessible::relations(
    QAccessible::Relation match) const
{
    auto all = ControlAccessible::relations(match);
    all.removeIf([](const auto& relation) { return relation.second & QAccessible::Label; });
    return all;
}

QString BarAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return ValueText();
    if (t == QAccessible::Description)
        return widget()->accessibleDescription(); // the tooltip only repeats the name
    return ControlAccessible::text(t);
}

QVariant BarAccessible::currentValue() const { return Scaled(Bar().Value()); }

// Any number a reader sends lands on the bar: it is clamped to the ends before it becomes a whole
// Value, so nothing wraps or overflows on the way, and then set as a key would set it. NaN, or
// anything else that is no number, names no place on the bar and changes nothing; nor does any
// value while a modal box blocks the bar.
void BarAccessible::setCurrentValue(const QVariant& value)
{
    bool number = false;
    const double wanted = value.toDouble(&number) * scale;
    if (!Bar().isEnabled() || Blocked() || !number || std::isnan(wanted))
        return;
    // Min may be the larger end, and std::clamp needs its bounds in order. With Min 90, Max -90
    // and scale 1, a wanted 200 becomes 90.
    const double low = std::min(Bar().Min(), Bar().Max());
    const double high = std::max(Bar().Min(), Bar().Max());
    Bar().SetValue(ToInteger(std::clamp(wanted, low, high)));
}

QVariant BarAccessible::minimumValue() const { return Scaled(std::min(Bar().Min(), Bar().Max())); }

QVariant BarAccessible::maximumValue() const { return Scaled(std::max(Bar().Min(), Bar().Max())); }

// One step of Value in the reader's units: 0.01 at scale 100.
QVariant BarAccessible::minimumStepSize() const { return 1.0 / scale; }

// Equal offsets mean an empty selection; both are written because the caller reads them back.
void BarAccessible::selection(int, int* start, int* end) const { *start = *end = 0; }

QString BarAccessible::text(int start, int end) const
{
    const QString all = ValueText();
    // A negative or too large end means the end of the text: for "23.45° S", text(7, -1) gives
    // "S".
    if (end < 0 || end > all.size())
        end = static_cast<int>(all.size()); // a value's few characters
    return all.mid(start, end - start);
}

int BarAccessible::characterCount() const { return static_cast<int>(ValueText().size()); }

// The whole text is one run without attributes, whatever offset is asked about.
QString BarAccessible::attributes(int, int* start, int* end) const
{
    *start = 0;
    *end = characterCount();
    return {};
}

PlainBarAccessible::PlainBarAccessible(QScrollBar* bar)
    : ControlAccessible(bar, QAccessible::ScrollBar)
{
    // Objects connected to this signal can then be reported as the ones the bar controls.
    addControllingSignal(QStringLiteral("valueChanged(int)"));
}

QScrollBar& PlainBarAccessible::Bar() const { return *static_cast<QScrollBar*>(widget()); }

void* PlainBarAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface*>(this);
    return ControlAccessible::interface_cast(type);
}

QString PlainBarAccessible::text(QAccessible::Text t) const
{
    return t == QAccessible::Value ? QString::number(Bar().value()) : ControlAccessible::text(t);
}

QVariant PlainBarAccessible::currentValue() const { return Bar().value(); }

void PlainBarAccessible::setCurrentValue(const QVariant& value)
{
    bool number = false;
    const double wanted = value.toDouble(&number);
    if (!Bar().isEnabled() || Blocked() || !number || std::isnan(wanted))
        return;
    // Clamping is done in double, so a number too large for an int, or infinity, lands on an end
    // before the conversion: 1e12 on a bar from 0 to 100 sets 100.
    const double low = Bar().minimum();
    const double high = Bar().maximum();
    Bar().setValue(RoundToEven<int>(std::clamp(wanted, low, high)));
}

QVariant PlainBarAccessible::minimumValue() const { return Bar().minimum(); }

QVariant PlainBarAccessible::maximumValue() const { return Bar().maximum(); }

// The step is the bar's own, so it follows whatever single step the bar was given.
QVariant PlainBarAccessible::minimumStepSize() const { return Bar().singleStep(); }

} // namespace orvanta
