// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture box: a panel with an optional sunken border and a background colour. It may keep its
// drawings in a persistent image (a canvas of its inner area, in twips) from which it repaints, and
// it paints its line shapes above that image. It takes the keyboard focus and marks it in the
// highlight colour on its border, or around its children when it has no border, so nothing ever
// marks the image.

#include <QColor>
#include <QFrame>
#include <QRegion>
#include <memory>
#include <vector>

#include "diagram/canvas/QtCanvas.h"
#include "window/controls/LineControl.h"

namespace orvanta {

class PictureBox final : public QFrame {
    Q_OBJECT

public:
    enum class Border { None, Sunken };

    PictureBox(Border border, const QColor& background, QWidget* parent);
    ~PictureBox() override;

    int BorderWidth() const { return frameWidth(); } // pixels on each side

    // Gives the box a persistent image (AutoRedraw) that Cls fills with backColour (packed RGB).
    void KeepDrawings(Double backColour, Integer twipsPerPixelX, Integer twipsPerPixelY);
    QtCanvas& Canvas() { return *canvas; } // only for a box that keeps its drawings

    // The box's outer size in twips changed (Place calls it): the image becomes the new inner area.
    void SizeImage(Single outerWidth, Single outerHeight);

    // A line shape on a box that keeps its drawings, in the twips of its image.
    LineControl& AddLine(const QColor& colour, const LineShape& ends);

    // Schedules a repaint of the inner area alone, after the image or a line changed: the border and
    // the focus mark stay as they are.
    void UpdateContents();
    // The same for the model pixels of the image that changed.
    void UpdateContents(const QRegion& changed);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CheckOpaque();
    void PaintLine(QPainter& painter, const LineControl& line, QPoint inner) const;
    void PaintFocusMark(QPainter& painter) const;

    std::unique_ptr<QtCanvas> canvas;
    std::vector<std::unique_ptr<LineControl>> lines;
};

} // namespace orvanta
