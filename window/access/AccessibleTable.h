// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A table made of labels, as screen readers see a real table: ten rows of three cells under three
// column headings. The cells have no objects of their own: each reads its label, without the
// blanks that align it on the screen, and lives as long as the table. A label's own notice of a new
// text names the label, which is no part of the table: the table tells of its cells itself.

#include <QAccessibleInterface>
#include <vector>

#include "window/access/Accessibility.h"

namespace orvanta {

class CellAccessible;

class LabelTable final : public QAccessibleTableInterface {
public:
    // box: the interface of the panel that holds the labels.
    LabelTable(QAccessibleInterface* box, const TableLabels& labels);
    ~LabelTable() override;
    LabelTable(const LabelTable&) = delete;
    LabelTable& operator=(const LabelTable&) = delete;

    // The cells, row by row, as the panel's first children.
    int CellCount() const { return static_cast<int>(cells.size()); }
    QAccessibleInterface* Cell(int index) const;
    int IndexOf(const QAccessibleInterface* child) const; // -1 for none of the cells

    // Tells screen readers of each cell whose text is not the one they were last told of.
    void TellOfNewTexts();

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override;
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return columns; }
    int rowCount() const override { return rows; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override { }

private:
    static constexpr int rows = 10;
    static constexpr int columns = 3;

    CellAccessible* Keep(CellAccessible* cell);

    std::vector<CellAccessible*> headings;
    std::vector<CellAccessible*> cells; // row by row
    std::vector<QString> told; // each cell's text as readers were last told of it
    std::vector<QAccessible::Id> ids;
};

} // namespace orvanta
