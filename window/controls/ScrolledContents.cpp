// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/controls/ScrolledContents.h"

#include <QApplication>
#include <QChildEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <utility>

namespace orvanta {

namespace {

// True when widget takes the focus by Tab, or holds a control that does.
bool HoldsATabStop(const QWidget& widget)
{
    if (widget.focusPolicy() & Qt::TabFocus)
        return true;
    const QList<QWidget*> inside = widget.findChildren<QWidget*>();
    return std::any_of(inside.begin(), inside.end(),
        [](const QWidget* w) { return (w->focusPolicy() & Qt::TabFocus) != 0; });
}

// The offset along one direction that shows the span [first, last) of the contents in a view of
// length shown, now at offset now, with margin round it where there is room. A span longer than
// the view is seen while it fills the view but for the margin at an edge (as the layout shows the
// diagram at the window's top left); otherwise it comes to the view's near edge, its margin before it.
int Follow(int now, int first, int last, int shown, int margin)
{
    const int length = last - first;
    if (length > shown)
        return first - margin <= now && last + margin >= now + shown ? now : first - margin;
    const int room = std::min(margin, (shown - length) / 2);
    if (first - room < now)
        return first - room;
    if (last + room > now + shown)
        return last + room - shown;
    return now;
}

} // namespace

ScrolledContents::ScrolledContents(QWidget& container, int keep)
    : QObject(&container)
    , area(container)
    , margin(keep)
{
    area.installEventFilter(this);
    for (QWidget* child : area.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        child->installEventFilter(this);
    auto* application = static_cast<QApplication*>(QCoreApplication::instance());
    connect(
        application, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { ShowFocused(now); });
}

bool ScrolledContents::IsBar(const QObject* object) const
{
    return object && (object == across || object == down);
}

bool ScrolledContents::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == &area) {
        if (type == QEvent::ChildAdded) {
            QObject* child = static_cast<QChildEvent*>(event)->child();
            if (child->isWidgetType())
                child->installEventFilter(this);
        } else if (type == QEvent::Resize) {
            Update();
        } else if (type == QEvent::Wheel) {
            // A turn of the wheel that no control took: the contents scroll, up and down if they can.
            QScrollBar* bar = down && down->isVisible() ? down : across;
            if (bar && bar->isVisible()) {
                QCoreApplication::sendEvent(bar, event);
                return true;
            }
        }
        return false;
    }
    // A child placed or sized again, shown or hidden: the room needed may have changed.
    if (!IsBar(watched)
        && (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show || type == QEvent::Hide))
        Update();
    return false;
}

QRect ScrolledContents::Needed() const
{
    QRect box;
    for (const QWidget* child : area.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!IsBar(child) && !child->isHidden() && HoldsATabStop(*child))
            box |= child->geometry().translated(offset);
    return box;
}

QScrollBar& ScrolledContents::Bar(QScrollBar*& bar, Qt::Orientation orientation)
{
    if (!bar) {
        bar = new QScrollBar(orientation, &area);
        bar->setFocusPolicy(Qt::NoFocus);
        bar->setSingleStep(area.fontMetrics().lineSpacing());
        connect(bar, &QScrollBar::valueChanged, this, [this] {
            ScrollTo({ across ? across->value() : 0, down ? down->value() : 0 });
        });
    }
    return *bar;
}

void ScrolledContents::Update()
{
    if (updating)
        return;
    updating = true;
    const QRect need = Needed();
    const int thickness = area.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &area);
    // A bar along one edge takes room from the other direction, which may then need its bar too.
    const bool wideAlone = need.width() > area.width();
    const bool tallAlone = need.height() > area.height();
    const bool wide = wideAlone || (tallAlone && need.width() > area.width() - thickness);
    const bool tall = tallAlone || (wide && need.height() > area.height() - thickness);
    shown = QSize(std::max(0, area.width() - (tall ? thickness : 0)),
        std::max(0, area.height() - (wide ? thickness : 0)));
    // Along a direction in which the controls fit, they move only as far as their far edge needs,
    // into the margin before them (a bar along the other edge may cover the layout's margin beyond
    // them); along one in which they do not, a bar scrolls from the layout's origin to their far edge.
    const QPoint far(
        std::max(0, need.right() + 1 - shown.width()), std::max(0, need.bottom() + 1 - shown.height()));
    lowest = QPoint(wide ? 0 : far.x(), tall ? 0 : far.y());
    highest = far;

    if (wide) {
        QScrollBar& bar = Bar(across, Qt::Horizontal);
        const QSignalBlocker quiet(bar);
        bar.setGeometry(0, shown.height(), shown.width(), thickness);
        bar.setRange(0, highest.x());
        bar.setPageStep(shown.width());
        bar.show();
        bar.raise();
    } else if (across) {
        across->hide();
    }
    if (tall) {
        QScrollBar& bar = Bar(down, Qt::Vertical);
        const QSignalBlocker quiet(bar);
        bar.setGeometry(shown.width(), 0, thickness, shown.height());
        bar.setRange(0, highest.y());
        bar.setPageStep(shown.height());
        bar.show();
        bar.raise();
    } else if (down) {
        down->hide();
    }
    ScrollTo(offset); // within the new range
    ShowFocused(area.window()->focusWidget()); // a smaller view still shows the control with the focus
    updating = false;
}

void ScrolledContents::ScrollTo(QPoint newOffset)
{
    newOffset = { std::clamp(newOffset.x(), lowest.x(), highest.x()),
        std::clamp(newOffset.y(), lowest.y(), highest.y()) };
    if (newOffset != offset) {
        const QPoint by = offset - newOffset;
        const bool wasUpdating = std::exchange(updating, true); // the children's moves need no update
        for (QWidget* child : area.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!IsBar(child))
                child->move(child->pos() + by);
        updating = wasUpdating;
        offset = newOffset;
    }
    for (QScrollBar* bar : { across, down }) {
        if (!bar)
            continue;
        const QSignalBlocker quiet(bar);
        bar->setValue(bar == across ? offset.x() : offset.y());
    }
}

void ScrolledContents::ShowFocused(QWidget* focus)
{
    if (!focus || IsBar(focus) || !area.isAncestorOf(focus) || shown.isEmpty())
        return;
    const QRect at(focus->mapTo(&area, QPoint(0, 0)) + offset, focus->size()); // unscrolled
    ScrollTo({ Follow(offset.x(), at.left(), at.right() + 1, shown.width(), margin),
        Follow(offset.y(), at.top(), at.bottom() + 1, shown.height(), margin) });
}

QPoint ScrollOffset(const QWidget& container)
{
    const auto* scroller = container.findChild<ScrolledContents*>(QString(), Qt::FindDirectChildrenOnly);
    return scroller ? scroller->Offset() : QPoint();
}

} // namespace orvanta
