// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application's style: the platform's own (Fusion on X11, say), whose menu bar extension arrow
// is made only when it is shown. Every menu bar makes that button, for the entries of a bar too
// narrow to show them all, and asks the style for its arrow as the bar itself is made; Qt's styles
// name the arrow's picture by its file, and to read a picture named so Qt first loads every image
// plugin it has (SVG, JPEG, GIF and the rest, with their libraries). The window's bar is never that
// narrow, so the start-up need not pay for it: the arrow is the style's own, asked for when it is
// first painted or measured (DeferredIcon). The bars keep a style of their own (ScrollBarStyle).
//
//   UseProgramStyle(); // once the application exists, before the window's menu bar is made

#include <QProxyStyle>

namespace orvanta {

class ProgramStyle final : public QProxyStyle {
public:
    explicit ProgramStyle(QStyle* base = nullptr); // takes base; none: the platform's style
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
        const QWidget* widget = nullptr) const override;
};

// Makes a ProgramStyle over the application's style the application's style; once per
// application (later calls do nothing).
void UseProgramStyle();

} // namespace orvanta
