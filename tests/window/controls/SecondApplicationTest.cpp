// SPDX-License-Identifier: GPL-3.0-or-later
// A process may create a QApplication, end it, and create another (test programs do): the scroll
// bars made under the second one must still get their own style, alive and in force. A binary of
// its own, since the other GUI tests share one application for the whole run.
#include <QApplication>
#include <QStyle>
#include <functional>
#include <gtest/gtest.h>

#include "platform/Utf8Characters.h"
#include "tests/support/QtMessages.h"
#include "window/controls/ScrollBar.h"

using namespace orvanta;

namespace {

// What the bar's style says about a left click in the trough: 0 means it pages, never a jump.
int LeftClickJumps(const ScrollBar& bar)
{
    return bar.style()->styleHint(QStyle::SH_ScrollBar_LeftClickAbsolutePosition, nullptr, &bar);
}

// Runs check under one application and then under a second, made after the first has ended.
void InTwoApplicationsInTurn(const std::function<void()>& check)
{
    orvanta::test::PrivateRuntimeDir runtimeDir;
    orvanta::test::TakeQtMessages([](const std::string& what) { ADD_FAILURE() << what; });
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ChooseUtf8Characters();
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        int argc = 1;
        char name[] = "second_application_tests";
        char* argv[] = { name, nullptr };
        QApplication app(argc, argv);
        check();
    }
}

TEST(SecondApplication, ScrollBarsGetALiveStyleInEachApplication)
{
    InTwoApplicationsInTurn([] {
        ScrollBar first(Qt::Horizontal);
        ScrollBar second(Qt::Vertical);
        EXPECT_NE(dynamic_cast<const ScrollBarStyle*>(first.style()), nullptr);
        EXPECT_EQ(first.style(), second.style()); // one style for every bar of the application
        EXPECT_EQ(LeftClickJumps(first), 0);
        EXPECT_EQ(LeftClickJumps(second), 0);
    });
}

} // namespace
