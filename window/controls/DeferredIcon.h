// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An icon made only when it is first shown or measured: a button whose icon may never be seen (the
// menu bar's extension button, say) costs nothing for it until it is. Every question asked of it
// is then answered by the icon that make returns, as that icon answers it, at any device pixel
// ratio; copies share the one icon made. It counts as an icon (not null) before it is made.
//
//   button->setIcon(DeferredIcon([style] { return style->standardIcon(QStyle::SP_ArrowRight); }));

#include <QIcon>
#include <functional>

namespace orvanta {

QIcon DeferredIcon(std::function<QIcon()> make);

} // namespace orvanta
