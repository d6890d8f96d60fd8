// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where screen readers and magnifiers are told a control lies: in the screen's own pixels. Qt's
// bridge to them (AT-SPI on Linux) passes each interface's rect() on as the object's extents on the
// screen, unconverted (AtSpiAdaptor::getExtents), and the interfaces of Qt's widgets give the
// widgets' places in Qt's logical pixels. At a device pixel ratio of 1.5 a magnifier would be sent
// two thirds of the way to each control. Seen with Qt 6.4.2 on X11; 6.8.2's and 6.11.2's bridge and
// widget interfaces are the same. Every interface of the program's controls therefore gives its
// rect() here, in the pixels of the X screen (where the X server has the window:
// platform/WindowSystem.h). What would let it go: a bridge that converts each rect() to the
// screen's pixels itself, as Qt's windows convert their geometry (QHighDpi::toNativePixels); then
// rect() is Qt's own again, and this file keeps only the answers in window coordinates below, until
// they go too.
//
//   QRect WidgetAccessible::rect() const { return Extents(*widget(), widget()->rect()); }

#include <QAccessibleWidget>
#include <QPointF>
#include <QRect>
#include <QRectF>

class QScreen;

namespace orvanta {

// A rectangle given in Qt's logical pixels on the screen (global), in the screen's pixels: ratio
// device pixels to a logical one, counted from the screen's top-left corner (origin), which both
// share. Each edge lands on the nearest pixel, so that neighbours keep their common edge.
QRect ScreenPixels(const QRectF& logical, double ratio, QPointF origin);

// The device pixels to a logical pixel on that screen, as screen readers count them: on X11 the
// screen's device pixel ratio, all of it Qt's own scaling. Other window systems give clients no
// place on the screen to tell (Wayland), or have no screen (the offscreen platform): there the
// extents stay as Qt gives them.
double ExtentsRatio(const QScreen& screen);

// The part of a widget (local, in its own logical pixels) in the screen's pixels.
QRect Extents(const QWidget& widget, const QRect& local);

// Qt's bridge before 6.8 gives an object's extents in its window's coordinates as its rectangle
// with the left and top edges moved by the window's place and the right and bottom edges left where
// they are (QRect::setX and setY in AtSpiAdaptor's getRelativeRect, Qt 6.4). Until Qt 6.8, whose
// bridge moves the rectangle whole, the program answers those two questions (GetExtents and
// Contains in window coordinates) itself, in front of the bridge, from the same rectangles as the
// bridge's other answers: called once, with the program's interfaces; it stands in front once the
// bridge serves the accessibility bus. Seen with Qt 6.4.2 (a bar 73 x 17 on the screen is 73 x 34
// in a window 17 pixels down); built with Qt 6.8 or later it does nothing, and it goes with Qt 6.4,
// once the program is built with no Qt older than 6.8.
void AnswerInWindowCoordinates();

// A widget's interface as the toolkit presents it, with its extents in the screen's pixels (none
// while it is hidden): the base of every interface the program gives its widgets.
class WidgetAccessible : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;

    QRect rect() const override;
};

} // namespace orvanta
