// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A container whose children are laid out for more room than it may have. Where they need more
// than it shows, scroll bars appear along its right and bottom edges and the children move beneath
// them, and the control that takes the keyboard focus is brought into view; where they fit, nothing
// is made and nothing moves, and the container is exactly as it would be without this. Where they
// fit but for a bar along the other edge, they move into the empty margin before them instead of
// needing a second bar.
//
// The room the children need is the box round those that are, or hold, a control the keyboard can
// reach: a backdrop (the sky photograph) moves with them but may reach past it. Place (Placement.h)
// sets a child where its twips say, less the container's offset, so a child placed again while the
// contents are scrolled lands where the others are.
//
//   new ScrolledContents(*Inner, 8);   // owned by Inner; 8: pixels kept round a control brought into view
//   ScrollOffset(*Inner);              // how far the contents are scrolled, in pixels; (0, 0) unscrolled
//
// The children move as widgets do, so what screen readers are told of where each control stands
// follows them. The bars take no keyboard focus: Tab goes from control to control, and the view
// follows. A turn of the mouse wheel that no control takes (over the diagram, over the background)
// scrolls up and down, or across where only that can.

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

class QScrollBar;
class QWidget;

namespace orvanta {

class ScrolledContents final : public QObject {
    Q_OBJECT

public:
    // margin: pixels of the contents kept round a control brought into view, where there is room.
    ScrolledContents(QWidget& area, int margin);

    QPoint Offset() const { return offset; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Update(); // the bars for the room needed and shown; the offset kept within them
    QRect Needed() const; // the box round the controls, in the container's pixels, unscrolled
    QScrollBar& Bar(QScrollBar*& bar, Qt::Orientation orientation);
    void ScrollTo(QPoint newOffset);
    void ShowFocused(QWidget* focus);
    bool IsBar(const QObject* object) const; // one of the bars that scroll the contents

    QWidget& area;
    int margin;
    QScrollBar* across = nullptr; // made the first time the contents need them
    QScrollBar* down = nullptr;
    QPoint offset; // pixels the contents are scrolled by, from lowest to highest
    QPoint lowest;
    QPoint highest;
    QSize shown; // the part of the container the bars leave
    bool updating = false;
};

// The offset of the contents of container, when a ScrolledContents scrolls them; (0, 0) otherwise.
QPoint ScrollOffset(const QWidget& container);

} // namespace orvanta
