// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/access/AccessibleTable.h"

#include <QLabel>
#include <QPointer>
#include <algorithm>

#include "window/access/Extents.h"

namespace orvanta {

// A cell of the table, or a column heading.
class CellAccessible final : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    // A heading is built with row -1 and no heading of its own; a cell gets its row, its column
    // and the heading above it.
    CellAccessible(QAccessibleInterface* ofTable, const QLabel* shown, int atRow, int atColumn,
        CellAccessible* itsHeading)
        : tableInterface(ofTable)
        , label(shown)
        , row(atRow)
        , column(atColumn)
        , heading(itsHeading)
    {
    }

    // The QPointer turns null when the label is destroyed, while this object stays registered
    // until the table goes. The other methods that read the label test it too, and then give an
    // empty text, an empty rectangle and an invisible state.
    bool isValid() const override { return !label.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return tableInterface->window(); }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return tableInterface; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        // The name alone is answered. A label showing "  12 " reads "12", and one holding blanks
        // alone gives an empty string.
        return t == QAccessible::Name && label ? label->text().trimmed() : QString();
    }
    void setText(QAccessible::Text, const QString&) override { }
    QRect rect() const override { return label ? Extents(*label, label->rect()) : QRect(); }
    QAccessible::Role role() const override
    {
        return IsHeading() ? QAccessible::ColumnHeader : QAccessible::Cell;
    }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        state.invisible = !label || !label->isVisible();
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // Headings do not offer the cell interface, so their row of -1 and their null heading are
        // not handed out through it.
        if (type == QAccessible::TableCellInterface && !IsHeading())
            return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return { heading }; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column; }
    int rowIndex() const override { return row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return tableInterface; }

private:
    bool IsHeading() const { return heading == nullptr; }

    QAccessibleInterface* tableInterface;
    QPointer<const QLabel> label;
    int row;
    int column;
    CellAccessible* heading; // none: this is a heading
};

LabelTable::LabelTable(QAccessibleInterface* box, const TableLabels& labels)
{
    // The headings come first because each cell below stores the pointer to its column's. They
    // stay out of the cells vector, so they have no child index and IndexOf gives -1 for them.
    for (int c = 0; c < columns; ++c)
        headings.push_back(Keep(new CellAccessible(box, labels.headings[c], -1, c, nullptr)));
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c)
            cells.push_back(Keep(new CellAccessible(box, labels.cells[r][c], r, c, headings[c])));
    }
    // The texts at construction count as already told, so the first TellOfNewTexts reports only
    // what has changed since then.
    for (const CellAccessible* cell : cells)
        told.push_back(cell->text(QAccessible::Name));
}

// The toolkit's registry owns the cells (an assistive tool refers to them by their id); the
// table hands them back when it goes.
CellAccessible* LabelTable::Keep(CellAccessible* cell)
{
    // Registering hands ownership to the registry, so the pointers in headings and cells must not
    // be deleted directly; the id is kept for the destructor.
    ids.push_back(QAccessible::registerAccessibleInterface(cell));
    return cell;
}

LabelTable::~LabelTable()
{
    // This deletes the headings and cells themselves, after which no pointer to them may be used.
    for (const QAccessible::Id id : ids)
        QAccessible::deleteAccessibleInterface(id);
}

QAccessibleInterface* LabelTable::Cell(int index) const
{
    return index >= 0 && index < CellCount() ? cells[index] : nullptr;
}

int LabelTable::IndexOf(const QAccessibleInterface* child) const
{
    const auto found = std::find(cells.begin(), cells.end(), child);
    return found != cells.end() ? static_cast<int>(found - cells.begin()) : -1;
}

void LabelTable::TellOfNewTexts()
{
    for (size_t i = 0; i < cells.size(); ++i) {
        QString text = cells[i]->text(QAccessible::Name);
        // Both sides are trimmed, so a change of padding alone is not told; nor is a text that
        // changed and went back between two calls.
        if (text == told[i])
            continue;
        told[i] = std::move(text);
        // A cell has no QObject, so the event is made from its interface.
        QAccessibleEvent event(cells[i], QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

QAccessibleInterface* LabelTable::cellAt(int row, int column) const
{
    if (row < 0 || row >= rows || column < 0 || column >= columns)
        return nullptr;
    // Cells lie row by row: row 2, column 1 is 2 * 3 + 1 = 7, the same index that Cell takes.
    return cells[row * columns + column];
}

QString LabelTable::columnDescription(int column) const
{
    return column >= 0 && column < static_cast<int>(headings.size())
        ? headings[column]->text(QAccessible::Name)
        : QString();
}

} // namespace orvanta
