// SPDX-License-Identifier: GPL-3.0-or-later
// The program as another program on the X display meets it: started as its own main starts it, the
// day's coordinates copied with Copy > Coordinates (or, given "picture", the diagram with Copy >
// Picture), then running until another program takes the clipboard over, when it ends. Given
// "commands", it copies and exits only when told, one word a line on its standard input: "copy"
// (the Copy menu's entry) and "exit" (the Exit menu entry, as a user ends it); it then also prints
// each target another program asks of a selection it owns, as the request arrives. Exit status 1
// when Qt warned on the way.
#include <QAbstractNativeEventFilter>
#include <QClipboard>
#include <QSocketNotifier>
#include <QTimer>
#include <QtGui/qguiapplication_platform.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <unistd.h>
#include <xcb/xcb.h>

#include "tests/support/ProgramStart.h"
#include "window/Form1.h"

namespace {

// Prints the target of every SelectionRequest the program receives, before the program answers it.
class RequestLog final : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if (eventType != "xcb_generic_event_t" || (event->response_type & 0x7f) != XCB_SELECTION_REQUEST)
            return false;
        const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        xcb_connection_t* connection = x11->connection();
        const auto& request = *reinterpret_cast<const xcb_selection_request_event_t*>(event);
        const std::unique_ptr<xcb_get_atom_name_reply_t, decltype(&std::free)> name(
            xcb_get_atom_name_reply(connection, xcb_get_atom_name(connection, request.target), nullptr),
            &std::free);
        if (name)
            std::printf("clipboard owner: asked for %.*s\n", xcb_get_atom_name_name_length(name.get()),
                xcb_get_atom_name_name(name.get()));
        std::fflush(stdout);
        return false;
    }
};

} // namespace

int main(int argc, char* argv[])
{
    orvanta::test::ProgramStart start(argc, argv);
    bool picture = false, commands = false;
    for (int i = 1; i < argc; ++i) {
        picture = picture || std::strcmp(argv[i], "picture") == 0;
        commands = commands || std::strcmp(argv[i], "commands") == 0;
    }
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
        const auto copy = [&form, &lost, picture] {
            (picture ? form.CopPic : form.CopTab)->trigger();
            std::printf(
                "clipboard owner: the %s on the clipboard\n", picture ? "picture is" : "coordinates are");
            std::fflush(stdout);
            lost.start(50);
        };
        RequestLog log;
        QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
        if (commands) {
            QCoreApplication::instance()->installNativeEventFilter(&log);
            QObject::connect(&input, &QSocketNotifier::activated, &form, [&form, &input, &copy] {
                char line[64] = {};
                const ssize_t got = read(STDIN_FILENO, line, sizeof line - 1);
                if (got <= 0) {
                    input.setEnabled(false); // the end of the input: nothing more to do
                    return;
                }
                for (const char* word = std::strtok(line, " \n"); word; word = std::strtok(nullptr, " \n")) {
                    if (std::strcmp(word, "copy") == 0)
                        copy();
                    else if (std::strcmp(word, "exit") == 0)
                        form.Sair->trigger();
                }
            });
        } else {
            input.setEnabled(false);
            QTimer::singleShot(0, &form, copy);
        }
        status = QApplication::exec();
    }
    std::puts("clipboard owner: ending");
    return start.Warnings() > 0 ? 1 : status;
}
