// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up and the diagram's size: the layout follows the screen, never the window, and only the
// zoom bar changes it afterwards; the window decides only how the laid-out contents scroll.
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>

#include "solar/Solar.h"
#include "state/Numeric.h"
#include "window/Form1.h"
#include "window/controls/ImageBox.h"
#include "window/controls/PictureBox.h"
#include "window/controls/Placement.h"
#include "window/controls/ScrollBar.h"

namespace orvanta {

void Form1::Form_Load()
{
    // The screen, in twips and in pixels.
    state.screenWidth = screen.widthTwips;
    state.screenHeight = screen.heightTwips;
    state.twipsPerPixelX = TwipsPerPixel(state.screenWidth, screen.horizontalResolution);
    state.twipsPerPixelY = TwipsPerPixel(state.screenHeight, screen.verticalResolution);

    SetConstants(state);

    // The side panels against the right edge of the screen, the photograph beneath them at its own
    // aspect over the full height. The margin is 8 pixels, measured vertically in both directions.
    const Single margin = static_cast<Integer>(8 * state.twipsPerPixelY);
    const TwipsRect panel = Placement(*Picture3);
    Move(*Picture3, state.screenWidth - margin - panel.Width, margin, panel.Width, panel.Height);
    const TwipsRect table = Placement(*Picture5);
    Move(*Picture5, Placement(*Picture3).Left, margin + panel.Height + margin, table.Width, table.Height);
    const double photoHeight = state.screenHeight;
    const double photoWidth = (500.0 / 750.0) * photoHeight;
    Move(*Image1, static_cast<Single>(state.screenWidth - photoWidth), 0, static_cast<Single>(photoWidth),
        static_cast<Single>(photoHeight));

    state.zoom = HScroll7->Value();
    Label2->setText(QString::number(state.zoom));
    SizeDiagram();

    FillTables(state);

    DrawGlobe();
    ShowLatitude(-23.45f);

    state.shadowOn = 0;
    HScroll6->SetEnabled(false);
    SetCaption(*Label6, "");
    state.diagramMode = 12;

    UpdateDiagram();
    UpdateTable();
}

void Form1::SizeDiagram()
{
    const Integer zoom = state.zoom;
    const Integer tx = state.twipsPerPixelX;
    const Integer ty = state.twipsPerPixelY;
    // 360 pixels plus 140 a zoom step; three quarters as high, less 14 pixels a step above 1.
    // The products of Integer fields are 16-bit.
    state.diagramWidth = static_cast<Integer>(static_cast<Integer>(140 * zoom + 360) * tx);
    state.diagramHeight = ToInteger(0.75 * state.diagramWidth - static_cast<Integer>((zoom - 1) * 14 * ty));

    QtCanvas& canvas = Picture1->Canvas();
    canvas.FontSize = 8;
    if (zoom == 2 || zoom == 3)
        canvas.FontSize = 10;
    if (zoom > 3)
        canvas.FontSize = 12;

    // A quarter of the free height above the diagram, lifted 120 twips a zoom step, never closer
    // than the margin to the top.
    const Single margin = static_cast<Integer>(8 * ty);
    const double imageHeight = Placement(*Image1).Height;
    double top = (imageHeight - state.diagramHeight) / 4 - 120 * zoom;
    if (top < margin)
        top = margin;
    Move(*Picture1, margin, static_cast<Single>(top), state.diagramWidth, state.diagramHeight);

    // The dome on whole pixels: its zenith lies a tenth of the radius below the top edge.
    state.domeRadius = SnapToPixels(ToInteger(0.42 * state.diagramWidth), tx);
    state.domeCentreX = SnapToPixels(ToInteger(state.diagramWidth / 2.0), tx);
    state.domeCentreY = SnapToPixels(ToInteger(1.1 * state.domeRadius), ty);
    CoverContents();
}

namespace {

// Along one direction: where the layout's origin lies in the inner area, and the inner area's least
// length (none: the length the window shows).
struct Span {
    int corner;
    int length;
};

// The contents [first, end) of the layout along one direction, in a view of length shown. Where
// they scroll, they do from the layout's origin, or from the margin before them where they begin
// before it, on to the margin beyond them. Where they fit, they stay as laid out, or slide into
// the margin before them as far as the view needs.
Span Along(int first, int end, int shown, bool scrolls, int margin)
{
    if (scrolls) {
        const int corner = first < 0 ? margin - first : 0;
        return { corner, corner + end + margin };
    }
    return { first < 0 ? -first : std::min(0, shown - end), 0 };
}

} // namespace

// The inner area covers the laid-out contents: the box round the panels and the diagram (the
// photograph beneath them may reach past it). Where the window shows them whole, they stand as
// laid out, or as close to that as the window allows; where it does not, the inner area scrolls
// beneath the window's bars, as far as the margin beyond the contents, so that a control brought
// into view at an end keeps the margin round it that the layout gives the panels. (It is then
// whole on the screen too where the window system gives the window an odd size at a ratio of 2:
// Qt's window, in whole logical pixels, then reaches a device pixel past the one on the screen.)
void Form1::CoverContents()
{
    QRect box; // in the layout's pixels
    for (const QWidget* part : { Picture1, Picture3, Picture5 })
        box |= part->geometry().translated(-contentsCorner);
    // A bar along one edge takes room from the other direction, which may then need its bar too.
    const QSize room = scrollArea->maximumViewportSize();
    const int barHeight = scrollArea->horizontalScrollBar()->sizeHint().height();
    const int barWidth = scrollArea->verticalScrollBar()->sizeHint().width();
    const bool wideAlone = box.width() > room.width();
    const bool tallAlone = box.height() > room.height();
    const bool wide = wideAlone || (tallAlone && box.width() > room.width() - barWidth);
    const bool tall = tallAlone || (wide && box.height() > room.height() - barHeight);
    const Span across
        = Along(box.left(), box.right() + 1, room.width() - (tall ? barWidth : 0), wide, contentsMargin);
    const Span down
        = Along(box.top(), box.bottom() + 1, room.height() - (wide ? barHeight : 0), tall, contentsMargin);

    const QPoint corner(across.corner, down.corner);
    if (corner != contentsCorner) {
        for (QWidget* part : Inner->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            part->move(part->pos() + corner - contentsCorner);
        contentsCorner = corner;
    }
    Inner->setMinimumSize(across.length, down.length);
}

void Form1::HScroll7_Change()
{
    state.zoom = HScroll7->Value();
    Label2->setText(QString::number(state.zoom));
    SizeDiagram();
    UpdateDiagram();
}

} // namespace orvanta
