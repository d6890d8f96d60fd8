// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/access/ModalBoxes.h"

#include <QApplication>
#include <QWidget>

namespace orvanta {

bool BlockedByModalBox(const QWidget& widget)
{
    const QWidget* modal = QApplication::activeModalWidget();
    if (!modal)
        return false;
    // The box's own controls, and the windows opened from them, answer as usual.
    for (const QWidget* w = &widget; w; w = w->parentWidget()) {
        if (w == modal)
            return false;
    }
    return true;
}

} // namespace orvanta
