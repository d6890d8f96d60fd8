// SPDX-License-Identifier: GPL-3.0-or-later
// The window on the screens people have (screens.json: 1366 x 768 and 1920 x 1080 at 96, 144 and
// 192 dots per inch, and 1024 x 768; all of them once more at Qt's scale factors 1.5 and 2):
// restored from maximised, the window keeps its frame inside the area the desktop leaves to windows.
#include <QApplication>
#include <QScreen>
#include <QTest>
#include <cctype>
#include <cmath>
#include <gtest/gtest.h>
#include <string>

#include "FormFixture.h"

using namespace orvanta;
using namespace orvanta::test;

namespace {

constexpr const char* screenNames[] = { "1366x768 at 96 dpi", "1366x768 at 144 dpi", "1366x768 at 192 dpi",
    "1920x1080 at 96 dpi", "1920x1080 at 144 dpi", "1920x1080 at 192 dpi", "1024x768 at 96 dpi" };

QScreen* ScreenNamed(const char* name)
{
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == QLatin1String(name))
            return screen;
    return nullptr;
}

// "1366x768At144Dpi" for "1366x768 at 144 dpi".
std::string TestName(const char* screen)
{
    std::string name;
    bool capital = false;
    for (const char* c = screen; *c; ++c) {
        if (*c == ' ') {
            capital = true;
            continue;
        }
        name += capital ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : *c;
        capital = false;
    }
    return name;
}

std::string Text(const QRect& r)
{
    return std::to_string(r.width()) + "x" + std::to_string(r.height()) + " at (" + std::to_string(r.x())
        + "," + std::to_string(r.y()) + ")";
}

// The window maximised on that screen, active, laid out for it.
void ShowOn(Form1& form, QScreen& screen)
{
    form.setScreen(&screen);
    form.move(screen.availableGeometry().topLeft());
    form.showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
}

class RestoredWindow : public ::testing::TestWithParam<const char*> { };

TEST_P(RestoredWindow, KeepsItsFrameInsideTheAreaLeftToWindows)
{
    QScreen* screen = ScreenNamed(GetParam());
    ASSERT_NE(screen, nullptr) << GetParam() << " is described in screens.json";
    Form1 form(ScreenOf(*screen));
    ShowOn(form, *screen);
    Resizes resizes(form);
    form.showNormal();
    ASSERT_TRUE(QTest::qWaitFor([&] { return resizes.count > 0; })) << "restored to its own size";
    const QRect area = screen->availableGeometry();
    // Fitted once the window system has told the window its new size and frame.
    EXPECT_TRUE(QTest::qWaitFor([&] { return area.contains(form.frameGeometry()); }, 2000))
        << "the frame is " << Text(form.frameGeometry()) << ", the area " << Text(area);
    // As large as the area; at a fractional device pixel ratio, where logical pixels round either
    // way, up to a pixel short on each side.
    const qreal ratio = form.devicePixelRatioF();
    const int slack = ratio == std::floor(ratio) ? 0 : 2;
    const QRect frame = form.frameGeometry();
    EXPECT_GE(frame.width(), area.width() - slack) << Text(frame) << " in " << Text(area);
    EXPECT_GE(frame.height(), area.height() - slack) << Text(frame) << " in " << Text(area);
}

INSTANTIATE_TEST_SUITE_P(Screens, RestoredWindow, ::testing::ValuesIn(screenNames),
    [](const auto& test) { return TestName(test.param); });

} // namespace
