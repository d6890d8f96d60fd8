// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program started as its own main starts it, for the drivers that run it whole (the memcheck
// driver, the clipboard's owner in the X11 test): the application in UTF-8 characters, numbers
// written with a point, the clipboard's guard, and every warning of Qt printed and counted.
//
//   orvanta::test::ProgramStart start(argc, argv);
//   int status = 0;
//   {
//       orvanta::Form1 form;
//       ...
//       status = QApplication::exec();
//   }
//   return start.Warnings() > 0 ? 1 : status;

#include <QApplication>
#include <cstdio>

#include "export/SelectionGuard.h"
#include "platform/StartingQt.h"
#include "platform/Utf8Characters.h"
#include "tests/support/QtMessages.h"

namespace orvanta::test {

class ProgramStart {
public:
    ProgramStart(int& argc, char* argv[])
        : app(argc, argv)
    {
        WriteNumbersWithAPoint();
    }
    ProgramStart(const ProgramStart&) = delete;
    ProgramStart& operator=(const ProgramStart&) = delete;

    int Warnings() const { return warnings; }

private:
    // Installed before the application, so that a warning while Qt starts counts too.
    static bool Count(int& warnings)
    {
        ChooseUtf8Characters();
        TakeQtMessages([&warnings](const std::string& what) {
            std::fprintf(stderr, "%s\n", what.c_str());
            ++warnings;
        });
        return true;
    }

    PrivateRuntimeDir runtimeDir; // before Qt looks for one
    int warnings = 0;
    bool counting = Count(warnings);
    QApplication app;
    SelectionGuard guard;
};

} // namespace orvanta::test
