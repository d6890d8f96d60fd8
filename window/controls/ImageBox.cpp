// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/controls/ImageBox.h"

#include <QPaintEvent>
#include <QPainter>

#include "assets/Pictures.h"

namespace orvanta {

ImageBox::ImageBox(const QString& resource, Fit pictureFit, QWidget* parent)
    : QWidget(parent)
    , picture(QPixmap::fromImage(ReadPicture(resource)))
    , fit(pictureFit)
{
    setFocusPolicy(Qt::NoFocus);
}

void ImageBox::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (fit == Fit::Stretch) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform); // a photograph: smooth, not blocky
        painter.drawPixmap(rect(), picture);
    } else {
        painter.drawPixmap(0, 0, picture); // small glyphs keep their crisp pixels
    }
    event->accept();
}

} // namespace orvanta
