// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/controls/ProgramStyle.h"

#include <QApplication>
#include <QPointer>
#include <QStyleOption>
#include <memory>

#include "window/controls/DeferredIcon.h"

namespace orvanta {

ProgramStyle::ProgramStyle(QStyle* base)
    : QProxyStyle(base)
{
}

QIcon ProgramStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    if (icon != SP_ToolBarHorizontalExtensionButton)
        return QProxyStyle::standardIcon(icon, option, widget);
    // What the style beneath would be asked now, kept for when the arrow is made: the option as it
    // is (its direction chooses the arrow's), the widget while it lives.
    const std::shared_ptr<const QStyleOption> asked
        = option ? std::make_shared<QStyleOption>(*option) : nullptr;
    return DeferredIcon([style = QPointer<const QStyle>(baseStyle()), asked,
                            from = QPointer<const QWidget>(widget)] {
        return style ? style->standardIcon(SP_ToolBarHorizontalExtensionButton, asked.get(), from) : QIcon();
    });
}

void UseProgramStyle()
{
    QStyle* current = QApplication::style();
    if (dynamic_cast<ProgramStyle*>(current))
        return;
    // Over the style the application already has, which the new one takes: no second one is made.
    QApplication::setStyle(new ProgramStyle(current));
}

} // namespace orvanta
