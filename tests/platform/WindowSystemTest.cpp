// SPDX-License-Identifier: GPL-3.0-or-later
// Which window system the program runs on. (On a real X server the clipboard's guard, the restored
// frame and the extents tests show the other side: tests/export/x11/, tests/window/x11/,
// tests/window/atspi/; on a Wayland compositor the exits of tests/window/wayland/.)
#include <QGuiApplication>
#include <QWidget>
#include <gtest/gtest.h>

#include "platform/WindowSystem.h"

namespace {

// Qt's offscreen platform, where the tests run, offers Qt's X11 interface too (where Qt was built
// with it), with no X server behind it: that is no X11, and no window of it has a place there.
TEST(WindowSystem, TheOffscreenPlatformIsNeitherX11NorWayland)
{
    ASSERT_EQ(QGuiApplication::platformName(), QLatin1String("offscreen"));
    EXPECT_EQ(orvanta::X11Connection(), nullptr);
    EXPECT_FALSE(orvanta::OnWayland());
    QWidget window;
    window.show();
    ASSERT_NE(window.internalWinId(), 0U);
    EXPECT_EQ(orvanta::PlaceOnTheXScreen(window), std::nullopt);
}

} // namespace
