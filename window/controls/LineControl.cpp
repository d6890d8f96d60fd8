// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/controls/LineControl.h"

#include "window/controls/PictureBox.h"

namespace orvanta {

// Keeps a line's colour and ends for a picture box, which is told to update when the ends move.
LineControl::LineControl(PictureBox& box, const QColor& lineColour, const LineShape& lineEnds)
    : container(box)
    , colour(lineColour)
    , ends(lineEnds)
{
}

void LineControl::Move(const LineShape& newEnds)
{
    // Stored first, so that an update reading the ends finds the new ones.
    ends = newEnds;
    container.UpdateContents();
}

} // namespace orvanta
