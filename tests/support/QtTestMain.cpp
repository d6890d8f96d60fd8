// SPDX-License-Identifier: GPL-3.0-or-later
// main() of the GUI tests: Qt's offscreen platform, a QApplication, then GoogleTest. A Qt warning
// fails the test that is running; one outside every test (while Qt starts or closes) fails the run.
#include <QApplication>
#include <cstdio>
#include <gtest/gtest.h>

#include "platform/Utf8Characters.h"
#include "tests/support/QtMessages.h"

namespace {
bool warnedOutsideTests = false; // static: Qt may still speak while the program ends
}

int main(int argc, char* argv[])
{
    orvanta::test::PrivateRuntimeDir runtimeDir; // before Qt looks for one
    // Tests never need a display: the offscreen platform, with the screens a test's own settings
    // describe (offscreen:configfile=...) or else its one screen.
    if (!qgetenv("QT_QPA_PLATFORM").startsWith("offscreen:"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    orvanta::ChooseUtf8Characters(); // as the program does, so that no locale at all is quiet too
    orvanta::test::TakeQtMessages([](const std::string& what) {
        if (::testing::UnitTest::GetInstance()->current_test_info()) {
            ADD_FAILURE() << what;
            return;
        }
        std::fprintf(stderr, "%s (outside any test: the run fails)\n", what.c_str());
        warnedOutsideTests = true;
    });
    int status = 0;
    {
        QApplication app(argc, argv);
        ::testing::InitGoogleTest(&argc, argv);
        status = RUN_ALL_TESTS();
    }
    return warnedOutsideTests ? 1 : status;
}
