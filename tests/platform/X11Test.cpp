// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the program runs on X11. (On a real X server the clipboard's guard, the restored frame
// and the extents tests show the other side: tests/export/x11/, tests/window/x11/, tests/window/atspi/.)
#include <QGuiApplication>
#include <QWidget>
#include <gtest/gtest.h>

#include "platform/X11.h"

namespace {

// Qt's offscreen platform, where the tests run, offers Qt's X11 interface too (where Qt was built
// with it), with no X server behind it: that is no X11, and no window of it has a place there.
TEST(X11, TheOffscreenPlatformIsNoX11)
{
    ASSERT_EQ(QGuiApplication::platformName(), QLatin1String("offscreen"));
    EXPECT_EQ(orvanta::X11Connection(), nullptr);
    QWidget window;
    window.show();
    ASSERT_NE(window.internalWinId(), 0U);
    EXPECT_EQ(orvanta::PlaceOnTheXScreen(window), std::nullopt);
}

} // namespace
