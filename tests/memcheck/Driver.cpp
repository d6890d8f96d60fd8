// SPDX-License-Identifier: GPL-3.0-or-later
// The program as valgrind's memcheck sees it (`make memcheck`): start-up as the program's own main
// does it, a few hundred user events (the randomized test's generator with a fixed seed, so every
// run sends the same ones), the three help messages each shown and closed with OK, and the window
// closed by Exit, which ends the program. Its exit status
// is 1 when Qt warned on the way. Arguments: [events [seed]], 300 events of seed 13 by default.
#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "tests/support/ProgramStart.h"
#include "tests/support/UserEvents.h"
#include "window/Form1.h"

int main(int argc, char* argv[])
{
    const long events = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 300;
    const unsigned long long seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 13;

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    orvanta::test::ProgramStart start(argc, argv);
    int status = 0;
    {
        orvanta::Form1 form;
        QApplication::setFont(form.font());
        form.showMaximized();
        QTimer::singleShot(0, &form, [&form, events, seed] {
            form.activateWindow();
            static_cast<void>(QTest::qWaitForWindowActive(&form));
            std::mt19937_64 rng(seed);
            for (long i = 0; i < events; ++i) {
                orvanta::test::Perform(form, orvanta::test::RandomEvent(rng, form));
                QApplication::processEvents();
            }
            // Each message box is closed with its OK button from inside its own event loop.
            QTimer closer;
            QObject::connect(&closer, &QTimer::timeout, &closer, [] {
                const QWidget* box = QApplication::activeModalWidget();
                if (auto* buttons = box ? box->findChild<QDialogButtonBox*>() : nullptr)
                    buttons->button(QDialogButtonBox::Ok)->click();
            });
            closer.start(20);
            for (QAction* help : { form.MGlossary, form.MRefer, form.Sobre })
                help->trigger();
            closer.stop();
            std::printf(
                "memcheck driver: %ld events of seed %llu and the help messages, then Exit\n", events, seed);
            form.Sair->trigger();
        });
        status = QApplication::exec();
    }
    return start.Warnings() > 0 ? 1 : status;
}
