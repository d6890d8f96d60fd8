// SPDX-License-Identifier: GPL-3.0-or-later
// The program as another program on the X display meets it: started as its own main starts it, the
// day's coordinates copied with Copy > Coordinates (or, given "picture", the diagram with Copy >
// Picture), then running until another program takes the clipboard over, when it ends. Exit status
// 1 when Qt warned on the way.
#include <QClipboard>
#include <QTimer>
#include <cstdio>
#include <cstring>

#include "tests/support/ProgramStart.h"
#include "window/Form1.h"

int main(int argc, char* argv[])
{
    orvanta::test::ProgramStart start(argc, argv);
    const bool picture = argc > 1 && std::strcmp(argv[1], "picture") == 0;
    int status = 0;
    {
        orvanta::Form1 form;
        QApplication::setFont(form.font());
        form.showMaximized();
        // Qt tells of a lost clipboard only by ownsClipboard(), so it is asked now and then.
        QTimer lost;
        QObject::connect(&lost, &QTimer::timeout, [] {
            if (!QGuiApplication::clipboard()->ownsClipboard())
                QApplication::quit();
        });
        QTimer::singleShot(0, &form, [&form, &lost, picture] {
            (picture ? form.CopPic : form.CopTab)->trigger();
            std::printf(
                "clipboard owner: the %s on the clipboard\n", picture ? "picture is" : "coordinates are");
            std::fflush(stdout);
            lost.start(50);
        });
        status = QApplication::exec();
    }
    std::puts("clipboard owner: another program took the clipboard; ending");
    return start.Warnings() > 0 ? 1 : status;
}
