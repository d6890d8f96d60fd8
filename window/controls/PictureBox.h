// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture box: a panel with an optional sunken border and a background colour. It may keep its
// drawings in a persistent image (a canvas of its inner area, in twips) from which it repaints, and
// it paints its line shapes above that image. It takes the keyboard focus and marks it in the
// highlight colour on its border, or around its children when it has no border, so nothing ever
// marks the image.
//
// The image is drawn at the device pixel ratio the box is painted at. When that ratio changes (the
// window moved to a screen of another scale, or its screen's scale changed), the box makes its
// image anew at the new ratio, as SizeImage makes it, and has the picture drawn on it again:
//
//   box->KeepDrawings(Rgb(255, 255, 255), 15, 15);
//   box->RedrawWith([&] { DrawTheSamePicture(box->Canvas()); });

#include <QColor>
#include <QFrame>
#include <QRegion>
#include <functional>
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
    // What draws the picture the image holds once more, unchanged, on the image made at a new ratio.
    void RedrawWith(std::function<void()> redraw);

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
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    double Ratio() const; // the ratio the image is drawn at for this box as it is painted now
    void FollowRatio();
    void CheckOpaque();
    void PaintLine(QPainter& painter, const LineControl& line, QPoint inner) const;
    void PaintFocusMark(QPainter& painter) const;

    std::unique_ptr<QtCanvas> canvas;
    std::function<void()> redraw;
    std::vector<std::unique_ptr<LineControl>> lines;
};

} // namespace orvanta
