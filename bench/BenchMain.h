// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// main() of the Qt benchmark programs (BenchMain.cpp): the platform and the application object each
// program asks for, then Google Benchmark's own run of the benchmarks the program registers.

namespace orvanta::bench {

enum class Application {
    none, // each run starts a process of its own
    gui, // a QGuiApplication
    widgets, // a QApplication, with numbers written with a point as the program writes them
};

struct Program {
    Application application;
    // Qt's offscreen platform with a 1920 x 1080 screen at 96 dots per inch, else with its own one.
    bool fullHdScreen;
    // A platform the user names in QT_QPA_PLATFORM is kept instead of the offscreen one.
    bool platformOfTheUser;
    // Runs instead of the benchmarks when the first argument is childFlag; gives the exit status.
    int (*child)(int argc, char** argv) = nullptr;
};

constexpr const char* childFlag = "--child";

// Each benchmark program's own.
extern const Program program;

} // namespace orvanta::bench
