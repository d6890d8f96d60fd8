// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/controls/SystemColours.h"

#include <QApplication>
#include <QWidget>

#include "state/Numeric.h"

namespace orvanta {

QColor ColourOf(SystemColour colour)
{
    return QApplication::palette().color(QPalette::Active, PaletteRole(colour));
}

Double PackedColour(SystemColour colour)
{
    const QColor c = ColourOf(colour);
    return Rgb(c.red(), c.green(), c.blue());
}

void SetColours(QWidget& widget, const QColor& background, const QColor& text)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, background);
    // Setting the text for every group would also draw disabled controls (their arrows, their
    // captions) in it, and they would look enabled.
    palette.setColor(QPalette::Active, QPalette::WindowText, text);
    palette.setColor(QPalette::Inactive, QPalette::WindowText, text);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

void SetColours(QWidget& widget, SystemColour background, SystemColour text)
{
    SetColours(widget, ColourOf(background), ColourOf(text));
}

} // namespace orvanta
