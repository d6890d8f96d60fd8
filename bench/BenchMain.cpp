// SPDX-License-Identifier: GPL-3.0-or-later
#include "BenchMain.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryFile>
#include <cstring>
#include <optional>

#include "platform/StartingQt.h"
#include "tests/support/OffscreenScreen.h"

// Either hands the whole run to the program's child function, or sets up the platform and
// application object that `program` asks for and then runs the registered benchmarks.
int main(int argc, char** argv)
{
    using namespace orvanta::bench;
    // Tested before any set-up, so the child picks its own platform and builds its own application
    // object.
    if (program.child && argc > 1 && std::strcmp(argv[1], childFlag) == 0)
        return program.child(argc, argv);

    QTemporaryFile screens; // the screen's description, read by Qt here and in the children
    // Must precede the application object, which reads QT_QPA_PLATFORM as it is constructed.
    if (!program.platformOfTheUser || qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        if (program.fullHdScreen)
            orvanta::test::UseFullHdOffscreen(screens); // no display needed
        else
            qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // At most one is filled, and it lives until main returns, so the benchmarks run with it.
    std::optional<QGuiApplication> gui;
    std::optional<QApplication> widgets;
    if (program.application == Application::gui)
        gui.emplace(argc, argv);
    if (program.application == Application::widgets) {
        widgets.emplace(argc, argv);
        orvanta::WriteNumbersWithAPoint();
    }

    benchmark::Initialize(&argc, argv);
    // Qt's constructor and Initialize have already removed the options they know; anything left
    // ends the run with status 1.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
