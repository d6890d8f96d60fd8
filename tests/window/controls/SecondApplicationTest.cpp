// SPDX-License-Identifier: GPL-3.0-or-later
// A process may create a QApplication, end it, and create another (test programs do): the scroll
// bars made under the second one must still get their own style, alive and in force, and the
// second application the program's style. A binary of its own, since the other GUI tests share one
// application for the whole run.
#include <QApplication>
#include <QMenuBar>
#include <QStyle>
#include <QStyleFactory>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "tests/support/QtMessages.h"
#include "window/controls/ProgramStyle.h"
#include "window/controls/ScrollBar.h"
#include "window/controls/Utf8Characters.h"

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

// Each application takes the program's style once, and a menu bar made under it shows Qt's own
// arrow on its extension button.
TEST(SecondApplication, EachApplicationTakesTheProgramStyleOnce)
{
    InTwoApplicationsInTurn([] {
        UseProgramStyle();
        auto* style = dynamic_cast<ProgramStyle*>(QApplication::style());
        ASSERT_NE(style, nullptr);
        UseProgramStyle();
        EXPECT_EQ(QApplication::style(), style) << "made once";
        QMenuBar bar;
        const auto* button = bar.findChild<QToolButton*>();
        ASSERT_NE(button, nullptr) << "the extension button";
        const std::unique_ptr<QStyle> qts(QStyleFactory::create(style->baseStyle()->name()));
        ASSERT_NE(qts, nullptr);
        const QIcon arrow = qts->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, nullptr, &bar);
        ASSERT_EQ(button->icon().availableSizes(), arrow.availableSizes());
        for (const QSize size : arrow.availableSizes())
            EXPECT_EQ(button->icon().pixmap(size).toImage(), arrow.pixmap(size).toImage()) << size.width();
    });
}

} // namespace
