// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/controls/ImagePainting.h"

#include <cmath>

namespace orvanta {

// Paints an image at a logical point and tells whether an image fits an area's device pixels
// exactly. The direct copy needs an untransformed painter, since its positions are worked out from
// the image's ratio alone; other cases go to Qt's ordinary drawing.
void PaintImage(QPainter& painter, QPoint at, const QImage& image)
{
    const qreal ratio = image.devicePixelRatio();
    if (ratio <= 2 || ratio != std::floor(ratio) || !painter.transform().isIdentity()
        || painter.device()->devicePixelRatio() != ratio) {
        painter.drawImage(at, image);
        return;
    }
    // The same pixels seen as an image of ratio 1, sharing the image's memory (no copy is made).
    const QImage pixels(
        image.constBits(), image.width(), image.height(), image.bytesPerLine(), image.format());
    painter.save();
    painter.scale(1 / ratio, 1 / ratio);
    // At ratio 3 the point (10, 20) becomes (30, 60), which the scale of 1/3 brings back to (10,
    // 20).
    painter.drawImage(QPointF(at.x() * ratio, at.y() * ratio), pixels);
    painter.restore();
}

bool ImageCovers(const QImage& image, QSize size, qreal screenRatio)
{
    const qreal ratio = image.devicePixelRatio();
    if (image.isNull() || ratio != std::floor(ratio) || ratio != screenRatio)
        return false;
    const int whole = static_cast<int>(ratio);
    // An area of 100 by 50 at ratio 2 needs exactly 200 by 100 pixels.
    return image.width() == size.width() * whole && image.height() == size.height() * whole;
}

} // namespace orvanta
