// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a picture box paints the image of its canvas (diagram/canvas/QtCanvas.h), whose device
// pixels are the screen's wherever the canvas can be drawn at the screen's ratio: one for one.

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QSize>

namespace orvanta {

// Paints image with its top-left corner at the logical point at. At a whole ratio above 2 that is
// also the painter's, Qt's raster engine would scale the image pixel by pixel (it copies rows only
// at ratios 1 and 2), so there the image's device pixels are copied under the inverse scale, the
// same pixels at a fraction of the cost.
void PaintImage(QPainter& painter, QPoint at, const QImage& image);

// True when image covers exactly the device pixels of an area of size logical pixels on a screen of
// device pixel ratio screenRatio: the image's ratio is the screen's, and whole, where logical
// pixels are whole device pixels. (At a ratio such as 1.5 an area may begin halfway into a device
// pixel, which the image leaves to what lies beneath it; an image drawn at another ratio than the
// screen's is stretched to it.)
bool ImageCovers(const QImage& image, QSize size, qreal screenRatio);

} // namespace orvanta
