// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/access/Boxes.h"

#include <QTimer>

#include "window/controls/PictureBox.h"

namespace orvanta {

BoxAccessible::BoxAccessible(PictureBox* box)
    : ControlAccessible(box, QAccessible::Pane)
{
}

void BoxAccessible::ShowTable(const TableLabels& labels)
{
    table.reset(); // the old cells go before the new ones are registered
    table = std::make_unique<LabelTable>(this, labels);
    kind = Kind::Table;
}

void BoxAccessible::CellsChanged()
{
    if (!table || telling || !QAccessible::isActive()) // nobody listens: nothing to compare
        return;
    telling = true;
    QTimer::singleShot(0, widget(), [this] {
        telling = false;
        if (table)
            table->TellOfNewTexts();
    });
}

QAccessible::Role BoxAccessible::role() const
{
    switch (kind) {
    case Kind::Picture:
        return QAccessible::Graphic;
    case Kind::Row:
        return QAccessible::Row;
    case Kind::Table:
        return QAccessible::Table;
    case Kind::Panel:
        break;
    }
    return QAccessible::Pane;
}

// A picture and a row have nothing inside that a reader should visit. A table has its cells, then
// the controls it holds: a screen reader takes a control it cannot find among its parent's
// children for one that is gone.
int BoxAccessible::childCount() const
{
    switch (kind) {
    case Kind::Panel:
        return ControlAccessible::childCount();
    case Kind::Table:
        return table->CellCount() + ControlAccessible::childCount();
    default:
        return 0;
    }
}

QAccessibleInterface* BoxAccessible::child(int index) const
{
    switch (kind) {
    case Kind::Panel:
        return ControlAccessible::child(index);
    case Kind::Table:
        if (index >= 0 && index < table->CellCount())
            return table->Cell(index);
        return ControlAccessible::child(index - table->CellCount());
    default:
        return nullptr;
    }
}

int BoxAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    switch (kind) {
    case Kind::Panel:
        return ControlAccessible::indexOfChild(child);
    case Kind::Table: {
        if (const int cell = table->IndexOf(child); cell >= 0)
            return cell;
        const int control = ControlAccessible::indexOfChild(child);
        return control < 0 ? -1 : table->CellCount() + control;
    }
    default:
        return -1;
    }
}

void* BoxAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableInterface && kind == Kind::Table)
        return static_cast<QAccessibleTableInterface*>(table.get());
    return ControlAccessible::interface_cast(type);
}

} // namespace orvanta
