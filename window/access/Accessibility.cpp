// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/access/Accessibility.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QPushButton>

#include "Boxes.h"
#include "Buttons.h"
#include "MenuEntries.h"
#include "RangeControls.h"
#include "window/controls/PictureBox.h"
#include "window/controls/ScrollBar.h"

namespace orvanta {

namespace {

QAccessibleInterface* Factory(const QString& className, QObject* object)
{
    if (className == QLatin1String(ScrollBar::staticMetaObject.className()))
        return new BarAccessible(static_cast<ScrollBar*>(object));
    if (className == QLatin1String(PictureBox::staticMetaObject.className()))
        return new BoxAccessible(static_cast<PictureBox*>(object));
    if (className == QLatin1String(QCheckBox::staticMetaObject.className())
        || className == QLatin1String(QPushButton::staticMetaObject.className()))
        return new ButtonAccessible(static_cast<QAbstractButton*>(object));
    // The entries are asked for by their menus, once they are in them.
    if (className == QLatin1String(QAction::staticMetaObject.className())) {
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
