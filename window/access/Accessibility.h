// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What screen readers are told of the window's own kinds of control. One factory makes the
// accessible interfaces of every ScrollBar, PictureBox, push button, check box and menu entry, and
// Qt keeps each interface for the control's whole life from the first time anything asks for it.
//
// A ScrollBar is a value control whose number is the bar's own Value (never the slider's inner,
// possibly negated, value), read through a scale, and whose value text is the window's ("23.45° S").
// A PictureBox is a panel of controls unless it is shown as a picture, a table row or a table.
// Buttons, check boxes and menu entries are heard as the toolkit presents them. While a modal box
// is open, none of the controls it blocks takes a value or an action from a reader.
//
//   InstallAccessibility();                   // before the first control is made
//   SpeakValue(*HScroll1, 100, [this](Integer v) { return LatitudeValueText(state, v / 100.0f); });
//   ShowAsPicture(*Picture1);

#include <array>
#include <functional>
#include <string>

#include "state/Types.h"

class QLabel;

namespace orvanta {

class PictureBox;
class ScrollBar;

// Installs the factory, once per process (later calls do nothing). It must run before the first
// ScrollBar or PictureBox exists: a control asked for earlier keeps the toolkit's own interface.
void InstallAccessibility();

// How a bar's value is spoken: the number is Value / scale (the latitude bar holds hundredths of a
// degree), and text turns a Value into the words the window shows for it.
void SpeakValue(ScrollBar& bar, int scale, std::function<std::string(Integer)> text);

// A picture: its name and its description, nothing inside.
void ShowAsPicture(PictureBox& box);

// A row of a table, heard by its name alone (the labels inside it are not read one by one).
void ShowAsRow(PictureBox& box);

// A table of ten rows and three columns made of labels, under three column headings. A cell is
// heard without the blanks that align its label on the screen; an empty label is an empty cell.
struct TableLabels {
    std::array<const QLabel*, 3> headings;
    std::array<std::array<const QLabel*, 3>, 10> cells; // [row][column]
};
void ShowAsTable(PictureBox& box, const TableLabels& labels);

// The labels of a table have new texts. Once the window has done changing them, screen readers are
// told of each cell that reads otherwise than when they were last told of it, and of no other.
void CellsChanged(PictureBox& table);

} // namespace orvanta
