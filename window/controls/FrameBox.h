// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A frame: an etched rectangle whose top line runs through the middle of the caption, and the
// caption, blanks included, standing on the frame's own background so that it interrupts the
// line. The controls inside are placed from the frame's outer corner; the first row (240 twips
// down) lies below the caption.

#include <QGroupBox>

namespace orvanta {

class FrameBox final : public QGroupBox {
    Q_OBJECT

public:
    FrameBox(const QString& caption, QWidget* parent);

    QRect CaptionRect() const; // where the caption is drawn, blanks included

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace orvanta
