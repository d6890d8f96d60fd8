// SPDX-License-Identifier: GPL-3.0-or-later
// The program, started as its own main starts it, telling where it draws what it shows: for each
// line "where" on its standard input it answers one line for each shown widget and menu entry of
// each of its shown windows, then "end". Places are in the widget's window, in Qt's logical
// pixels; the window's X id and device pixel ratio let a client that asks the X server where the
// window is find where each is drawn on the screen, whatever the program's accessibility layer
// says.
//
//   widget <window id> <ratio> <1 if it has the focus, else 0> <x> <y> <width> <height> <class> <name> <id>
//   entry <window id> <ratio> 0 <x> <y> <width> <height> <caption>
//
// Exit status 1 when Qt warned on the way.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSocketNotifier>
#include <QWindow>
#include <cstdio>
#include <string>
#include <unistd.h>

#include "tests/support/ProgramStart.h"
#include "window/Form1.h"

namespace {

void Tell(const char* kind, const QWidget& window, bool focused, const QRect& place, const QString& what)
{
    const QWindow* handle = window.windowHandle();
    std::printf("%s %llu %.17g %d %d %d %d %d %s\n", kind, static_cast<unsigned long long>(window.winId()),
        handle ? handle->devicePixelRatio() : 1.0, focused ? 1 : 0, place.x(), place.y(), place.width(),
        place.height(), what.toUtf8().constData());
}

void TellOfWindow(QWidget& window)
{
    const QList<QWidget*> inside = window.findChildren<QWidget*>();
    QList<QWidget*> all { &window };
    all += inside;
    for (QWidget* w : all) {
        if (!w->isVisible() || (w != &window && w->window() != &window))
            continue;
        const QRect place(w->mapTo(&window, QPoint(0, 0)), w->size());
        const QString name = w->objectName().isEmpty() ? QStringLiteral("-") : w->objectName();
        // The rows of the table share one name: each widget is told apart by its address as well.
        Tell("widget", window, w->hasFocus(), place,
            QString::fromLatin1(w->metaObject()->className()) + u' ' + name + u' '
                + QString::number(reinterpret_cast<quintptr>(w), 16));
        const bool menu = qobject_cast<QMenu*>(w) || qobject_cast<QMenuBar*>(w);
        for (QAction* entry : menu ? w->actions() : QList<QAction*>()) {
            QRect inMenu;
            if (auto* bar = qobject_cast<QMenuBar*>(w))
                inMenu = bar->actionGeometry(entry);
            else
                inMenu = static_cast<QMenu*>(w)->actionGeometry(entry);
            if (!entry->isSeparator() && !inMenu.isEmpty())
                Tell("entry", window, false, inMenu.translated(place.topLeft()), entry->text().remove(u'&'));
        }
    }
}

} // namespace

int main(int argc, char* argv[])
{
    orvanta::test::ProgramStart start(argc, argv);
    int status = 0;
    {
        orvanta::Form1 form;
        QApplication::setFont(form.font());
        form.showMaximized();
        QSocketNotifier asked(STDIN_FILENO, QSocketNotifier::Read);
        QObject::connect(&asked, &QSocketNotifier::activated, &asked, [&asked] {
            char line[64];
            const ssize_t got = read(STDIN_FILENO, line, sizeof line);
            if (got <= 0) { // the client has gone
                asked.setEnabled(false);
                QApplication::quit();
                return;
            }
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (window->isVisible())
                    TellOfWindow(*window);
            }
            std::puts("end");
            std::fflush(stdout);
        });
        status = QApplication::exec();
    }
    return start.Warnings() > 0 ? 1 : status;
}
