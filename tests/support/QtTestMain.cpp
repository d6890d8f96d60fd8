// SPDX-License-Identifier: GPL-3.0-or-later
// main() of the GUI tests: Qt's offscreen platform, a QApplication, then GoogleTest.
#include <QApplication>
#include <clocale>
#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen"); // tests never need a display
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
