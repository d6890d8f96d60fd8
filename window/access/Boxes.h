// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture box as screen readers see it: a panel of controls, a picture (its name and its
// description, nothing inside), a table row heard by its name alone, or a table of labels.

#include <memory>

#include "window/access/AccessibleTable.h"
#include "window/access/ControlAccessible.h"

namespace orvanta {

class PictureBox;

class BoxAccessible final : public ControlAccessible {
public:
    enum class Kind { Panel, Picture, Row, Table };

    explicit BoxAccessible(PictureBox* box);

    void Show(Kind newKind) { kind = newKind; }
    void ShowTable(const TableLabels& labels);
    // The table's labels have new texts: readers are told of the cells that changed once the
    // window has done changing them (one new day fills the table, and may page it, more than once).
    void CellsChanged();

    QAccessible::Role role() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

private:
    Kind kind = Kind::Panel;
    std::unique_ptr<LabelTable> table;
    bool telling = false; // the cells are to be told of
};

} // namespace orvanta
