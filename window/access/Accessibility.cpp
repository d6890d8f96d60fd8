// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/access/Accessibility.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include "window/access/Boxes.h"
#include "window/access/Buttons.h"
#include "window/access/Captions.h"
#include "window/access/Extents.h"
#include "window/access/MenuEntries.h"
#include "window/access/Menus.h"
#include "window/access/RangeControls.h"
#include "window/access/ScrollArea.h"
#include "window/controls/FrameBox.h"
#include "window/controls/PictureBox.h"
#include "window/controls/ScrollBar.h"

namespace orvanta {

namespace {

template <typename Class> bool Is(const QString& className)
{
    return className == QLatin1String(Class::staticMetaObject.className());
}

// Asked for each class of the object from its own up to QObject, before the toolkit's factory at
// each: every kind of widget the window and its boxes show gets an interface of the program's, so
// that each tells where it lies in the screen's pixels.
QAccessibleInterface* Factory(const QString& className, QObject* object)
{
    if (Is<ScrollBar>(className))
        return new BarAccessible(static_cast<ScrollBar*>(object));
    if (Is<PictureBox>(className))
        return new BoxAccessible(static_cast<PictureBox*>(object));
    if (Is<QScrollBar>(className)) // those that scroll the window's contents
        return new PlainBarAccessible(static_cast<QScrollBar*>(object));
    if (Is<QScrollArea>(className)) // the one round the window's contents
        return new ScrollAreaAccessible(static_cast<QScrollArea*>(object));
    if (Is<QCheckBox>(className) || Is<QPushButton>(className))
        return new ButtonAccessible(static_cast<QAbstractButton*>(object));
    if (Is<QLabel>(className))
        return new LabelAccessible(static_cast<QLabel*>(object));
    if (Is<FrameBox>(className))
        return new FrameAccessible(static_cast<FrameBox*>(object));
    if (Is<QMenuBar>(className))
        return new MenuBarAccessible(static_cast<QMenuBar*>(object));
    if (Is<QMenu>(className))
        return new MenuAccessible(static_cast<QMenu*>(object));
    if (Is<QMainWindow>(className))
        return new WidgetAccessible(static_cast<QWidget*>(object), QAccessible::Window);
    if (Is<QDialog>(className))
        return new WidgetAccessible(static_cast<QWidget*>(object), QAccessible::Dialog);
    if (Is<QDialogButtonBox>(className))
        return new WidgetAccessible(static_cast<QWidget*>(object), QAccessible::Grouping);
    if (Is<QWidget>(className)) // the panels, the pictures of the view, the photograph
        return new WidgetAccessible(static_cast<QWidget*>(object));
    // The entries are asked for by their menus, once they are in them.
    if (Is<QAction>(className)) {
        auto* action = static_cast<QAction*>(object);
        return MenuEntryAccessible::MenuOf(*action) ? new MenuEntryAccessible(action) : nullptr;
    }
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
        AnswerInWindowCoordinates();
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

void CellsChanged(PictureBox& table)
{
    if (auto* face = InterfaceOf<BoxAccessible>(table))
        face->CellsChanged();
}

} // namespace orvanta
