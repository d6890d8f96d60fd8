// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/controls/ScrollBar.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionSlider>
#include <QWheelEvent>
#include <algorithm>

namespace orvanta {

namespace {

// One instance for every bar of the application, which owns it. A process may end its application
// and create another: the pointer is cleared with the style, and the new application gets its own.
QStyle* SharedStyle()
{
    static QPointer<QStyle> style;
    if (!style) {
        style = new ScrollBarStyle;
        style->setParent(qApp);
    }
    return style;
}

constexpr int wheelNotch = 120; // eighths of a degree per notch of an ordinary wheel

} // namespace

ScrollBarStyle::ScrollBarStyle(QStyle* base)
    : QProxyStyle(base)
{
}

int ScrollBarStyle::styleHint(
    StyleHint hint, const QStyleOption* option, const QWidget* widget, QStyleHintReturn* returnData) const
{
    switch (hint) {
    case SH_ScrollBar_LeftClickAbsolutePosition:
    case SH_ScrollBar_MiddleClickAbsolutePosition:
    case SH_Slider_StopMouseOverSlider: // would end a held page click with a jump to the pointer
        return 0;
    default:
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
}

ScrollBar::ScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent)
{
    setStyle(SharedStyle());
    setLayoutDirection(Qt::LeftToRight); // Min stays at the left end in any language
    setFocusPolicy(Qt::StrongFocus);
    setContextMenuPolicy(Qt::NoContextMenu);
    setTracking(false); // a dragged thumb changes the value once, when released
    setSingleStep(1);
    setPageStep(1);
    SyncSlider();
    connect(this, &QAbstractSlider::valueChanged, this, &ScrollBar::SliderValueChanged);
    connect(this, &QAbstractSlider::actionTriggered, this, &ScrollBar::StopPagingAtPointer);
}

void ScrollBar::Apply(Integer newMin, Integer newMax, Integer wanted)
{
    const Integer low = std::min(newMin, newMax);
    const Integer high = std::max(newMin, newMax);
    const Integer newValue = std::clamp(wanted, low, high);
    const bool changed = newValue != current;
    min = newMin;
    max = newMax;
    current = newValue;
    SyncSlider(); // quietly: the Change below is the only one
    if (changed)
        Changed();
}

void ScrollBar::SyncSlider()
{
    adjusting = true;
    const Integer low = std::min(min, max), high = std::max(min, max);
    if (Mirrored())
        setRange(-high, -low);
    else
        setRange(low, high);
    setValue(ToSlider(current));
    adjusting = false;
}

void ScrollBar::sliderChange(SliderChange change)
{
    LookMayHaveChanged(); // in place of the toolkit's repaint at every change
    if (change != SliderRangeChange || adjusting)
        return;
    // Someone reached past the layer to the slider's range: the layer's ends stand, and the value
    // the toolkit would clamp on the way stays as it is.
    SyncSlider();
}

// What the toolkit does when the bar is enabled or disabled, but the repaint.
void ScrollBar::changeEvent(QEvent* event)
{
    if (event->type() != QEvent::EnabledChange) {
        QScrollBar::changeEvent(event);
        return;
    }
    if (!isEnabled()) {
        setRepeatAction(SliderNoAction);
        setSliderDown(false);
    }
    QAccessible::State changed;
    changed.disabled = true;
    QAccessibleStateChangeEvent notice(this, changed);
    QAccessible::updateAccessibility(&notice);
    LookMayHaveChanged();
}

ScrollBar::Look ScrollBar::CurrentLook() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    const auto part = [&](QStyle::SubControl sc) {
        return style()->subControlRect(QStyle::CC_ScrollBar, &option, sc, this);
    };
    Look look { option.rect,
        static_cast<int>(option.state & ~(QStyle::State_Active | QStyle::State_KeyboardFocusChange)),
        static_cast<int>(option.activeSubControls), {}, part(QStyle::SC_ScrollBarGroove),
        part(QStyle::SC_ScrollBarSlider), option.minimum == option.maximum,
        option.sliderValue == option.minimum, option.sliderValue == option.maximum };
    for (int role = 0; role < QPalette::NColorRoles; ++role)
        look.colours[role] = option.palette.color(static_cast<QPalette::ColorRole>(role)).rgba();
    return look;
}

// A handler often sets a bar several times in a row (the table's bar is disabled, set and enabled
// again): the look is compared once they are done, with the look on the screen.
void ScrollBar::LookMayHaveChanged()
{
    if (!painted) { // never painted: nothing on the screen to keep
        update();
        return;
    }
    if (lookCheckPosted)
        return;
    lookCheckPosted = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            lookCheckPosted = false;
            if (!painted || CurrentLook() != *painted)
                update();
        },
        Qt::QueuedConnection);
}

void ScrollBar::SliderValueChanged(int sliderValue)
{
    if (adjusting)
        return;
    const auto v = static_cast<Integer>(Mirrored() ? -sliderValue : sliderValue);
    if (v == current)
        return;
    current = v;
    Changed();
}

void ScrollBar::Changed()
{
    // A screen reader hears the new value before the handlers run; the slider's own notice carries
    // its inner number, which for a mirrored bar is the negated value.
    if (QAccessible::isActive()) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(this);
        if (QAccessibleValueInterface* v = face ? face->valueInterface() : nullptr) {
            QAccessibleValueChangeEvent event(face, v->currentValue());
            QAccessible::updateAccessibility(&event);
        }
    }
    emit Change();
}

void ScrollBar::StopPagingAtPointer(int action)
{
    if (action != SliderPageStepAdd && action != SliderPageStepSub)
        return;
    // Holding the button in the trough pages only while the pointer is still beyond the thumb.
    const QStyle::SubControl side
        = action == SliderPageStepAdd ? QStyle::SC_ScrollBarAddPage : QStyle::SC_ScrollBarSubPage;
    if (!PartRect(side).contains(pointer))
        setRepeatAction(SliderNoAction);
}

QRect ScrollBar::PartRect(QStyle::SubControl part) const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_ScrollBar, &option, part, this);
}

void ScrollBar::mousePressEvent(QMouseEvent* event)
{
    pointer = pressedAt = event->position().toPoint();
    QScrollBar::mousePressEvent(event);
}

void ScrollBar::mouseMoveEvent(QMouseEvent* event)
{
    pointer = event->position().toPoint();
    QScrollBar::mouseMoveEvent(event);
    // The toolkit places a dragged thumb from the pointer's pixel, which on a bar whose thumb fills
    // the groove is always the first value, and elsewhere rounds the value to a pixel at once. The
    // thumb follows only once the pointer has moved along the bar, and only where it has room.
    if (!isSliderDown())
        return;
    const bool horizontal = orientation() == Qt::Horizontal;
    const auto along = [horizontal](const QRect& r) { return horizontal ? r.width() : r.height(); };
    const bool room
        = along(PartRect(QStyle::SC_ScrollBarSlider)) < along(PartRect(QStyle::SC_ScrollBarGroove));
    const bool moved = horizontal ? pointer.x() != pressedAt.x() : pointer.y() != pressedAt.y();
    if (!room || !moved)
        setSliderPosition(ToSlider(current));
}

void ScrollBar::paintEvent(QPaintEvent* event)
{
    painted = CurrentLook();
    QScrollBar::paintEvent(event);
    if (!hasFocus())
        return;
    // The style marks no focused bar; the keys act on this one, so show it.
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Highlight));
    painter.drawRect(PartRect(QStyle::SC_ScrollBarSlider).adjusted(0, 0, -1, -1));
}

// Without tracking, the toolkit repaints the bar whenever the thumb's position is set, so that a
// dragged thumb follows the pointer; a key or the wheel moves the value itself, and the bar is then
// repainted only if its look changed.
void ScrollBar::Step(SliderAction action)
{
    setTracking(true);
    triggerAction(action);
    setTracking(false);
}

void ScrollBar::keyPressEvent(QKeyEvent* event)
{
    // The slider's minimum is always the left or top end (a mirrored bar holds negated numbers).
    SliderAction action;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        action = SliderSingleStepSub;
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        action = SliderSingleStepAdd;
        break;
    case Qt::Key_PageUp:
        action = SliderPageStepSub;
        break;
    case Qt::Key_PageDown:
        action = SliderPageStepAdd;
        break;
    case Qt::Key_Home:
        action = SliderToMinimum;
        break;
    case Qt::Key_End:
        action = SliderToMaximum;
        break;
    default:
        QScrollBar::keyPressEvent(event);
        return;
    }
    Step(action);
    event->accept();
}

void ScrollBar::wheelEvent(QWheelEvent* event)
{
    const QPoint angle = event->angleDelta();
    int delta = angle.y() != 0 ? angle.y() : angle.x();
    if (event->inverted())
        delta = -delta; // follow the fingers, as the system's own setting says
    if ((delta > 0 && wheelDelta < 0) || (delta < 0 && wheelDelta > 0))
        wheelDelta = 0; // a turn the other way starts afresh
    wheelDelta += delta;
    // Turning the wheel away from the user moves towards the left or top end, one step a notch.
    for (; wheelDelta >= wheelNotch; wheelDelta -= wheelNotch)
        Step(SliderSingleStepSub);
    for (; wheelDelta <= -wheelNotch; wheelDelta += wheelNotch)
        Step(SliderSingleStepAdd);
    event->accept();
}

} // namespace orvanta
