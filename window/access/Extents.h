// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where screen readers and magnifiers are told a control lies: in the screen's own pixels. Qt's
// bridge to them (AT-SPI on Linux) passes each interface's rect() on as the object's extents on
// the screen, unconverted, in every release from 6.4 to 6.11; and the interfaces of Qt's widgets
// give the widgets' places in Qt's logical pixels. At a device pixel ratio of 1.5 a magnifier
// would be sent two thirds of the way to each control. Every interface of the program's controls
// therefore gives its rect() here, in the pixels of the X screen.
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

// A widget's interface as the toolkit presents it, with its extents in the screen's pixels (none
// while it is hidden): the base of every interface the program gives its widgets.
class WidgetAccessible : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;

    QRect rect() const override;
};

} // namespace orvanta
