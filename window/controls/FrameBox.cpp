// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/controls/FrameBox.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>

namespace orvanta {

FrameBox::FrameBox(const QString& caption, QWidget* parent)
    : QGroupBox(caption, parent)
{
}

QRect FrameBox::CaptionRect() const
{
    const QFontMetrics metrics(font());
    const int indent = metrics.height() / 2;
    return { indent, 0, metrics.horizontalAdvance(title()), metrics.height() };
}

void FrameBox::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect caption = CaptionRect();
    // The etched edge: a dark line with a light one a pixel below and to the right of it.
    const QRect edge(0, caption.center().y(), width() - 1, height() - caption.center().y() - 1);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(edge.adjusted(0, 0, -1, -1));
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(edge.adjusted(1, 1, 0, 0));
    painter.fillRect(caption, palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(caption, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextIncludeTrailingSpaces, title());
    event->accept();
}

} // namespace orvanta
