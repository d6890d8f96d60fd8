// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The system colours by their role, as the window's controls name them, taken from the desktop's
// palette, so the window follows the user's colour scheme.

#include <QColor>
#include <QPalette>

#include "state/Types.h"

class QWidget;

namespace orvanta {

// The roles, numbered as in the classic system colour table.
enum class SystemColour {
    Menu = 4,
    Window = 5, // the background of text fields and flat labels
    WindowText = 8,
    ApplicationWorkspace = 12, // the background of the main window's inner area
    ButtonFace = 15,
    ButtonText = 18,
};

// The palette role that stands for a system colour.
constexpr QPalette::ColorRole PaletteRole(SystemColour colour)
{
    switch (colour) {
    case SystemColour::Menu:
        return QPalette::Window; // menus and panels share the window background here
    case SystemColour::Window:
        return QPalette::Base;
    case SystemColour::WindowText:
        return QPalette::Text;
    case SystemColour::ApplicationWorkspace:
        return QPalette::Dark;
    case SystemColour::ButtonFace:
        return QPalette::Button;
    case SystemColour::ButtonText:
        return QPalette::ButtonText;
    }
    return QPalette::Window;
}

QColor ColourOf(SystemColour colour);
Double PackedColour(SystemColour colour); // red + 256 x green + 65536 x blue, for a canvas

// Gives a widget its background and text colours and has it fill its background. The text colour
// is that of an enabled widget: a disabled one, and every disabled control on it, keeps the
// desktop's greyed text, so that it looks disabled.
void SetColours(QWidget& widget, const QColor& background, const QColor& text);
void SetColours(QWidget& widget, SystemColour background, SystemColour text);

} // namespace orvanta
