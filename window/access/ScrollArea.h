// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A scroll area as the toolkit presents one, with its extents in the screen's pixels: an unnamed
// client area holding its viewport, and its scroll bars while they are shown. (The toolkit's own
// interface for it gives its extents, and finds its parts at a point, in Qt's logical pixels, which
// the bridge to screen readers takes for the screen's: Extents.h.)

#include "window/access/Extents.h"

class QScrollArea;

namespace orvanta {

class ScrollAreaAccessible final : public WidgetAccessible {
public:
    explicit ScrollAreaAccessible(QScrollArea* area);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

private:
    QWidgetList Parts() const;
};

} // namespace orvanta
