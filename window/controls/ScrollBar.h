// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's scroll bar: Min, Max, Value, SmallChange, LargeChange and a Change event.
//
// Min may lie above Max: the value then reads Min at the left (or top) end and falls towards Max at
// the other, and the arrows, the trough, the keys and the thumb all follow the ends, not the
// numbers. Change is raised synchronously, before the setting returns, exactly when Value changes:
// by the user (arrows, trough, keys, wheel, a released thumb) or by code (SetValue, or SetMin and
// SetMax moving the value into the new range), also while the bar is disabled. Setting the value it
// already has raises nothing. The fields are updated before Change runs, so a handler reads the new
// Value and may set the bar again (the nested Change runs at once as well).
//
//   ScrollBar latitude(Qt::Horizontal, panel);
//   latitude.SetRange(-6500, 6500, -2345);
//   QObject::connect(&latitude, &ScrollBar::Change, form, &Form1::HScroll1_Change);
//
// The thumb raises Change once, when it is released, and only if the pointer moved along the bar (a
// thumb that fills its groove cannot be dragged at all); a click in the trough steps by LargeChange
// (never a jump to the pointer, whatever the style), and holding it pages until the thumb reaches
// the pointer; one wheel notch steps by SmallChange. Keys: Left and Up step towards the left or top
// end, Right and Down towards the other, Page Up and Page Down by LargeChange, Home and End go to
// the ends. The thumb of the bar that has the focus is outlined. No context menu. Every change of
// Value is announced to screen readers once, with the new Value, just before Change. The slider
// inside takes its value and range from the layer alone: its own setters are private, and a range
// set on it through the toolkit's base classes is put back at once.

#include <QProxyStyle>
#include <QScrollBar>
#include <array>
#include <optional>

#include "state/Types.h"

namespace orvanta {

class ScrollBar final : public QScrollBar {
    Q_OBJECT

public:
    explicit ScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

    Integer Min() const { return min; }
    Integer Max() const { return max; }
    Integer Value() const { return current; }
    Integer SmallChange() const { return static_cast<Integer>(singleStep()); }
    Integer LargeChange() const { return static_cast<Integer>(pageStep()); }
    bool Enabled() const { return isEnabled(); }

    void SetMin(Integer newMin) { Apply(newMin, max, current); }
    void SetMax(Integer newMax) { Apply(min, newMax, current); }
    void SetValue(Integer newValue) { Apply(min, max, newValue); }
    // The design settings in one step (at most one Change).
    void SetRange(Integer newMin, Integer newMax, Integer newValue) { Apply(newMin, newMax, newValue); }
    void SetSmallChange(Integer step) { setSingleStep(step); }
    void SetLargeChange(Integer step) { setPageStep(step); }
    void SetEnabled(bool enabled) { setEnabled(enabled); }

    // Where a part (an arrow, the trough on either side, the thumb) lies, in the bar's pixels.
    QRect PartRect(QStyle::SubControl part) const;

    // False while the slider inside holds a number that is not yet Value's (it has moved and Value
    // follows at once, or the layer is re-ordering its numbers): the toolkit's own notice of such a
    // move carries that inner number, and is no notice of Value.
    bool Settled() const { return !adjusting && QScrollBar::value() == ToSlider(current); }

signals:
    void Change();

protected:
    // A change of range, value or enabled state repaints the bar only if its look changed.
    void sliderChange(SliderChange change) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The inner slider's numbers are the layer's own (a mirrored bar holds them negated): its
    // setters and readers, value() among them, are not for use from outside, where Min, Max and
    // Value are.
    using QScrollBar::maximum;
    using QScrollBar::minimum;
    using QScrollBar::setMaximum;
    using QScrollBar::setMinimum;
    using QScrollBar::setRange;
    using QScrollBar::setSliderPosition;
    using QScrollBar::setTracking;
    using QScrollBar::setValue;
    using QScrollBar::sliderPosition;
    using QScrollBar::value;

    // What the style paints from: the bar's size and state, the colours it paints with, its parts'
    // places and its ends. The window's activation and the way the focus last moved are left out
    // (the colours say what activation changes).
    struct Look {
        QRect rect;
        int state = 0;
        int activeParts = 0;
        std::array<QRgb, QPalette::NColorRoles> colours {};
        QRect groove;
        QRect slider;
        bool flat = false; // Min equals Max
        bool atLeft = false; // the value is at either end
        bool atRight = false;
        bool operator==(const Look&) const = default;
    };
    Look CurrentLook() const;
    void LookMayHaveChanged(); // once the current event's settings are done, repaints if it did

    bool Mirrored() const { return min > max; }
    // A mirrored bar gives the slider the negated numbers, so that its left end holds Min.
    int ToSlider(Integer v) const { return Mirrored() ? -v : v; }
    void Apply(Integer newMin, Integer newMax, Integer wanted);
    void SyncSlider(); // the slider's range and value from Min, Max and Value, raising nothing
    void SliderValueChanged(int sliderValue);
    void Changed(); // announces the new Value to screen readers, then raises Change
    void StopPagingAtPointer(int action);
    void Step(SliderAction action); // a key's or the wheel's step

    Integer min = 0;
    Integer max = 32767;
    Integer current = 0; // Value, between Min and Max
    bool adjusting = false; // the layer itself is setting the slider: no Change from it
    QPoint pointer; // where the held mouse button is, for paging
    QPoint pressedAt; // where it was pressed
    int wheelDelta = 0; // eighths of a degree not yet stepped
    std::optional<Look> painted; // the look last painted
    bool lookCheckPosted = false;
};

// The style of every ScrollBar: the application's style, except that a click in the trough pages
// instead of jumping to the pointer, and holding it keeps paging until the thumb reaches it.
class ScrollBarStyle final : public QProxyStyle {
public:
    explicit ScrollBarStyle(QStyle* base = nullptr); // takes base; none: the application's style
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
        QStyleHintReturn* returnData = nullptr) const override;
};

} // namespace orvanta
