// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/controls/PictureBox.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "diagram/canvas/PixelGeometry.h"
#include "platform/ScreenMetrics.h"
#include "window/controls/ImagePainting.h"
#include "window/controls/SystemColours.h"

namespace orvanta {

PictureBox::PictureBox(Border border, const QColor& background, QWidget* parent)
    : QFrame(parent)
{
    // The classic two-pixel sunken edge: dark and light outside, shadow and midlight inside.
    if (border == Border::Sunken)
        setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    else
        setFrameStyle(QFrame::NoFrame);
    SetColours(*this, background, ColourOf(SystemColour::ButtonText));
    setFocusPolicy(Qt::StrongFocus);
}

PictureBox::~PictureBox() = default;

void PictureBox::KeepDrawings(Double backColour, Integer twipsPerPixelX, Integer twipsPerPixelY)
{
    canvas = std::make_unique<QtCanvas>(backColour, twipsPerPixelX, twipsPerPixelY);
    canvas->SetChangedHandler([this] { UpdateContents(canvas->ChangedPixels()); });
}

void PictureBox::RedrawWith(std::function<void()> drawing) { redraw = std::move(drawing); }

void PictureBox::SizeImage(Single outerWidth, Single outerHeight)
{
    if (canvas)
        canvas->SetSize(outerWidth, outerHeight, BorderWidth(), Ratio());
    CheckOpaque();
}

double PictureBox::Ratio() const { return DrawingRatio(devicePixelRatioF()); }

// Qt tells each widget that its window has moved to another screen (ScreenChangeInternal, in every
// release), and from 6.6 on that the window's ratio has changed on its screen (DevicePixelRatioChange:
// a Wayland output's new scale or fractional scale). Qt 6.4's Wayland platform leaves a window at
// its ratio while its output's scale changes and tells no widget: the window, and the image with it,
// stay at the ratio they had.
bool PictureBox::event(QEvent* event)
{
    const bool handled = QFrame::event(event);
    const QEvent::Type type = event->type();
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    if (type == QEvent::DevicePixelRatioChange)
        FollowRatio();
#endif
    if (type == QEvent::ScreenChangeInternal)
        FollowRatio();
    return handled;
}

// The image made anew at the box's new ratio, and the same picture drawn on it: the pixels are those
// of a box that was placed at that ratio from the start.
void PictureBox::FollowRatio()
{
    if (!canvas || canvas->Image().isNull() || canvas->Image().devicePixelRatio() == Ratio())
        return;
    canvas->SetSize(canvas->Width(), canvas->Height(), BorderWidth(), Ratio());
    if (redraw)
        redraw();
    CheckOpaque();
}

void PictureBox::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    CheckOpaque();
}

// A box whose image covers its contents paints every pixel itself (the border and the focus mark
// round the image), so nothing needs to be filled or painted beneath it first.
void PictureBox::CheckOpaque()
{
    setAttribute(Qt::WA_OpaquePaintEvent,
        canvas && ImageCovers(canvas->Image(), contentsRect().size(), devicePixelRatioF()));
}

LineControl& PictureBox::AddLine(const QColor& colour, const LineShape& ends)
{
    lines.push_back(std::make_unique<LineControl>(*this, colour, ends));
    update();
    return *lines.back();
}

void PictureBox::UpdateContents() { update(contentsRect()); }

// At a whole ratio the image's model pixels are whole device pixels, and the pixels outside the
// changed area are the same as on the screen: those are left as they are. (Line shapes above the
// image are drawn whole, as a clip may move a line's pixels.)
void PictureBox::UpdateContents(const QRegion& changed)
{
    if (lines.empty() && ImageCovers(canvas->Image(), contentsRect().size(), devicePixelRatioF()))
        update(changed.translated(contentsRect().topLeft()) & contentsRect());
    else
        UpdateContents();
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setClipRect(contentsRect());
    if (canvas) {
        const QPoint inner = contentsRect().topLeft();
        PaintImage(painter, inner, canvas->Image());
        for (const auto& line : lines)
            PaintLine(painter, *line, inner);
    }
    // The border, and the focus mark on it, lie outside a repaint of the contents alone.
    const bool contentsOnly = frameWidth() > 0 && contentsRect().contains(event->rect());
    if (!contentsOnly) {
        painter.setClipping(false);
        if (testAttribute(Qt::WA_OpaquePaintEvent)) // the background that the border's lines are drawn on
            for (const QRect& band : QRegion(rect()).subtracted(contentsRect()))
                painter.fillRect(band, palette().brush(backgroundRole()));
        drawFrame(&painter);
        if (hasFocus())
            PaintFocusMark(painter);
    }
    event->accept();
}

// The focus is marked where no drawing lies: over the border of a box that has one, or on the
// background around the children of one that has none. The image itself is never marked.
void PictureBox::PaintFocusMark(QPainter& painter) const
{
    const QColor highlight = palette().color(QPalette::Highlight);
    if (frameWidth() == 0) {
        painter.fillRect(rect(), highlight);
        return;
    }
    // The mark fills every device pixel of the box outside its contents. (Outlines a logical pixel
    // wide, drawn on the border's logical pixels, are 1.5 or 2 device pixels wide at those ratios
    // and fall across the image's last column and row.) The contents of a box that keeps an image end
    // where the image ends on the screen; the mark reaches past the box's edges, where its clip ends it.
    QRectF inside(contentsRect());
    if (canvas)
        inside.setSize(canvas->Image().deviceIndependentSize());
    const QRectF outside = QRectF(rect()).adjusted(-1, -1, 1, 1);
    painter.fillRect(QRectF(outside.topLeft(), QPointF(outside.right(), inside.top())), highlight);
    painter.fillRect(QRectF(QPointF(outside.left(), inside.bottom()), outside.bottomRight()), highlight);
    painter.fillRect(QRectF(QPointF(outside.left(), inside.top()), inside.bottomLeft()), highlight);
    painter.fillRect(QRectF(inside.topRight(), QPointF(outside.right(), inside.bottom())), highlight);
}

void PictureBox::PaintLine(QPainter& painter, const LineControl& line, QPoint inner) const
{
    // A line covers the pixels of the image's own model that hold its two end points, and those
    // between, as the drawings beneath it do.
    const auto px = [&](Single x) { return inner.x() + raster::ToPixel(x, canvas->TwipsPerPixelX()); };
    const auto py = [&](Single y) { return inner.y() + raster::ToPixel(y, canvas->TwipsPerPixelY()); };
    const QPoint a(px(line.X1()), py(line.Y1())), b(px(line.X2()), py(line.Y2()));
    if (a.y() == b.y()) {
        painter.fillRect(
            QRect(std::min(a.x(), b.x()), a.y(), std::abs(b.x() - a.x()) + 1, 1), line.BorderColor());
        return;
    }
    painter.setPen(QPen(line.BorderColor(), 1));
    painter.drawLine(a, b);
    painter.drawPoint(a);
    painter.drawPoint(b);
}

} // namespace orvanta
