// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/controls/Placement.h"

#include <QFrame>
#include <QRectF>
#include <QVariant>
#include <QWidget>
#include <algorithm>

#include "state/Numeric.h"
#include "window/controls/PictureBox.h"

namespace orvanta {

namespace {
constexpr const char* twipsProperty = "twips";
}

void Place(QWidget& control, const TwipsRect& twips, Integer twipsPerPixelX, Integer twipsPerPixelY)
{
    // Kept unrounded, so that Placement returns the twips given here rather than a size worked
    // back from pixels.
    control.setProperty(twipsProperty, QRectF(twips.Left, twips.Top, twips.Width, twips.Height));
    // From the container's inner corner.
    QPoint inset;
    // Qt places a child from its parent's outer corner, border included.
    if (const auto* box = qobject_cast<const PictureBox*>(control.parentWidget()))
        inset = QPoint(box->BorderWidth(), box->BorderWidth());
    const auto pixels
        = [](Single value, Integer ratio) { return RoundToEven<int>(static_cast<double>(value) / ratio); };
    // Position and size are rounded separately: at 15 twips per pixel, Left 10 and Width 10 each
    // give 1 pixel.
    control.setGeometry(pixels(twips.Left, twipsPerPixelX) + inset.x(),
        pixels(twips.Top, twipsPerPixelY) + inset.y(), std::max(0, pixels(twips.Width, twipsPerPixelX)),
        std::max(0, pixels(twips.Height, twipsPerPixelY)));
    // Comes after setGeometry, as SizeImage compares the new image with the box's current
    // contents.
    if (auto* box = qobject_cast<PictureBox*>(&control))
        box->SizeImage(twips.Width, twips.Height);
}

// A control that Place never set has no such property and yields all zeros.
TwipsRect Placement(const QWidget& control)
{
    const QRectF r = control.property(twipsProperty).toRectF();
    return { static_cast<Single>(r.left()), static_cast<Single>(r.top()), static_cast<Single>(r.width()),
        static_cast<Single>(r.height()) };
}

} // namespace orvanta
