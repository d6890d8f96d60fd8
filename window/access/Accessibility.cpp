// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/access/Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QPointer>
#include <algorithm>
#include <vector>

#include "window/controls/PictureBox.h"
#include "window/controls/ScrollBar.h"

namespace orvanta {

namespace {

// Qt 6.4 cannot send a slider's value text, and a slider is heard as its bare number ("Month
// slider 6", "Table rows slider 0"). A spin box is heard with its text, so a bar is one: the
// value is then the window's own words ("Latitude 23.45° S spin button", "Month Jun").
constexpr QAccessible::Role barRole = QAccessible::SpinBox;

// A scroll bar in the program's terms: its value is Value / scale, from Min to Max whichever
// end each lies at, and its text is the window's.
class BarAccessible final : public QAccessibleWidget,
                            public QAccessibleValueInterface,
                            public QAccessibleTextInterface {
public:
    explicit BarAccessible(ScrollBar* bar)
        : QAccessibleWidget(bar, barRole)
    {
    }

    int scale = 1;
    std::function<std::string(Integer)> valueText;

    ScrollBar& Bar() const { return *static_cast<ScrollBar*>(widget()); }
    QString ValueText() const
    {
        return valueText ? QString::fromStdString(valueText(Bar().Value())) : QString::number(Bar().Value());
    }
    QVariant Scaled(Integer v) const
    {
        return scale == 1 ? QVariant(static_cast<int>(v)) : QVariant(static_cast<double>(v) / scale);
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The frame around a bar is not its label: the bar has a name of its own.
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override
    {
        auto all = QAccessibleWidget::relations(match);
        all.removeIf([](const auto& relation) { return relation.second & QAccessible::Label; });
        return all;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return ValueText();
        if (t == QAccessible::Description)
            return widget()->accessibleDescription(); // the tooltip only repeats the name
        return QAccessibleWidget::text(t);
    }

    // The value.
    QVariant currentValue() const override { return Scaled(Bar().Value()); }
    void setCurrentValue(const QVariant& value) override
    {
        if (Bar().isEnabled())
            Bar().SetValue(static_cast<Integer>(qRound(value.toDouble() * scale)));
    }
    QVariant minimumValue() const override { return Scaled(std::min(Bar().Min(), Bar().Max())); }
    QVariant maximumValue() const override { return Scaled(std::max(Bar().Min(), Bar().Max())); }
    QVariant minimumStepSize() const override { return 1.0 / scale; }

    // The value text, read only.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override { }
    void removeSelection(int) override { }
    void setSelection(int, int, int) override { }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override { }
    QString text(int start, int end) const override
    {
        const QString all = ValueText();
        if (end < 0 || end > all.size())
            end = all.size();
        return all.mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(ValueText().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override { }
    QString attributes(int, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }
};

// A cell of a table made of labels, or a column heading. It has no object of its own: it reads
// its label, and lives as long as its table's interface.
class CellAccessible final : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    CellAccessible(QAccessibleInterface* ofTable, const QLabel* shown, int atRow, int atColumn,
        CellAccessible* itsHeading)
        : tableInterface(ofTable)
        , label(shown)
        , row(atRow)
        , column(atColumn)
        , heading(itsHeading)
    {
    }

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
        return t == QAccessible::Name && label ? label->text().trimmed() : QString();
    }
    void setText(QAccessible::Text, const QString&) override { }
    QRect rect() const override
    {
        return label ? QRect(label->mapToGlobal(QPoint(0, 0)), label->size()) : QRect();
    }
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

// A picture box: a panel of controls, a picture, a table row, or a table of labels.
class BoxAccessible final : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    enum class Kind { Panel, Picture, Row, Table };

    explicit BoxAccessible(PictureBox* box)
        : QAccessibleWidget(box, QAccessible::Pane)
    {
    }
    ~BoxAccessible() override { ForgetCells(); }

    void Show(Kind newKind) { kind = newKind; }

    void ShowTable(const TableLabels& labels)
    {
        ForgetCells();
        kind = Kind::Table;
        for (int c = 0; c < columns; ++c)
            headings.push_back(Keep(new CellAccessible(this, labels.headings[c], -1, c, nullptr)));
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c)
                cells.push_back(Keep(new CellAccessible(this, labels.cells[r][c], r, c, headings[c])));
        }
    }

    QAccessible::Role role() const override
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

    // A picture and a row have nothing inside that a reader should visit. A table has its cells,
    // then the controls it holds: a screen reader takes a control it cannot find among its
    // parent's children for one that is gone.
    int childCount() const override
    {
        switch (kind) {
        case Kind::Panel:
            return QAccessibleWidget::childCount();
        case Kind::Table:
            return static_cast<int>(cells.size()) + QAccessibleWidget::childCount();
        default:
            return 0;
        }
    }
    QAccessibleInterface* child(int index) const override
    {
        switch (kind) {
        case Kind::Panel:
            return QAccessibleWidget::child(index);
        case Kind::Table:
            if (index >= 0 && index < static_cast<int>(cells.size()))
                return cells[index];
            return QAccessibleWidget::child(index - static_cast<int>(cells.size()));
        default:
            return nullptr;
        }
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        switch (kind) {
        case Kind::Panel:
            return QAccessibleWidget::indexOfChild(child);
        case Kind::Table: {
            const auto found = std::find(cells.begin(), cells.end(), child);
            if (found != cells.end())
                return static_cast<int>(found - cells.begin());
            const int control = QAccessibleWidget::indexOfChild(child);
            return control < 0 ? -1 : static_cast<int>(cells.size()) + control;
        }
        default:
            return -1;
        }
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface && kind == Kind::Table)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The table: ten rows of three cells, nothing selectable.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override
    {
        if (row < 0 || row >= rows || column < 0 || column >= columns || cells.empty())
            return nullptr;
        return cells[row * columns + column];
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override
    {
        return column >= 0 && column < static_cast<int>(headings.size())
            ? headings[column]->text(QAccessible::Name)
            : QString();
    }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return kind == Kind::Table ? columns : 0; }
    int rowCount() const override { return kind == Kind::Table ? rows : 0; }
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

    // The toolkit's registry owns the cells (an assistive tool refers to them by their id);
    // the table hands them back when it goes.
    CellAccessible* Keep(CellAccessible* cell)
    {
        ids.push_back(QAccessible::registerAccessibleInterface(cell));
        return cell;
    }
    void ForgetCells()
    {
        for (const QAccessible::Id id : ids)
            QAccessible::deleteAccessibleInterface(id);
        ids.clear();
        cells.clear();
        headings.clear();
    }

    Kind kind = Kind::Panel;
    std::vector<CellAccessible*> headings;
    std::vector<CellAccessible*> cells; // row by row
    std::vector<QAccessible::Id> ids;
};

QAccessibleInterface* Factory(const QString& className, QObject* object)
{
    if (className == QLatin1String(ScrollBar::staticMetaObject.className()))
        return new BarAccessible(static_cast<ScrollBar*>(object));
    if (className == QLatin1String(PictureBox::staticMetaObject.className()))
        return new BoxAccessible(static_cast<PictureBox*>(object));
    return nullptr;
}

// The interface the factory made for a control; none when the control was asked for before
// the factory was installed (a mistake the debug build stops at).
template <typename Interface, typename Control> Interface* InterfaceOf(Control& control)
{
    auto* found = dynamic_cast<Interface*>(QAccessible::queryAccessibleInterface(&control));
    Q_ASSERT_X(found, "accessibility", "the control was asked for before InstallAccessibility");
    return found;
}

} // namespace

void InstallAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;
}

void SpeakValue(ScrollBar& bar, int scale, std::function<std::string(Integer)> text)
{
    if (auto* face = InterfaceOf<BarAccessible>(bar)) {
        face->scale = scale;
        face->valueText = std::move(text);
    }
}

void ShowAsPicture(PictureBox& box)
{
    if (auto* face = InterfaceOf<BoxAccessible>(box))
        face->Show(BoxAccessible::Kind::Picture);
}

void ShowAsRow(PictureBox& box)
{
    if (auto* face = InterfaceOf<BoxAccessible>(box))
        face->Show(BoxAccessible::Kind::Row);
}

void ShowAsTable(PictureBox& box, const TableLabels& labels)
{
    if (auto* face = InterfaceOf<BoxAccessible>(box))
        face->ShowTable(labels);
}

} // namespace orvanta
