// SPDX-License-Identifier: GPL-3.0-or-later
// The instructions of the drawing's heaviest actions, counted by valgrind's callgrind: run under
// `valgrind --tool=callgrind` (bench/instructions/run.sh does, for `make bench-instructions`), this
// program zeroes the counters before each action and dumps them after it, one dump per action,
// named for it. Outside valgrind the requests do nothing and it only runs the actions.
//
//   instructions [ratio]     the actions, on a screen of device pixel ratio 1 (the default), 2 or 3:
//   draw-year-zoom5     one DrawDiagram of the zoom-5 year view into a canvas of its size (at
//                       ratio 1 also at ratios 2 and 3: draw-year-zoom5-r2, -r3)
//   month-june-july     the month bar from June to July at start-up size, with the repaint
//   year-view           then the year button, from July's one-day view to the year view
//   view-step-zoom5     one step of the view-direction bar in the zoom-5 year view, with the repaint
//   year-again-zoom5    then the year button, which draws the picture the canvas holds
//   copy-picture-zoom5  Copy > Picture of the zoom-5 year view (the bitmap; the SVG when asked)
//   paste-png-first     another program's request for the copied picture as image/png, as a paste
//   paste-png-again     the same request again                                 (these three at ratio 1)
//   (at ratio 2 and 3 the window's actions are named with -r2 and -r3)
//
//   instructions start-up          the program's start-up to its first frame, from the process's
//   instructions start-up-bare-qt  start, and a bare Qt window's (a maximised label) beside it
//
// The window is shown on the offscreen platform with a screen of 1920 x 1080 logical pixels at 96
// dots per inch (at a ratio above 1, Qt's own scaling of a screen of that many times the pixels,
// whose backing store is the device's size), and each repaint runs until the event queue is empty.
#include <valgrind/callgrind.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryFile>
#include <cstdio>
#include <cstring>
#include <string>

#include "diagram/DrawDiagram.h"
#include "diagram/canvas/QtCanvas.h"
#include "platform/StartingQt.h"
#include "solar/Solar.h"
#include "state/Numeric.h"
#include "tests/support/OffscreenScreen.h"
#include "tests/support/ReadyState.h"
#include "window/Form1.h"
#include "window/controls/ScrollBar.h"

namespace orvanta {
namespace {

constexpr Screen fullHd { 1920, 1080, 96, 96 };

// Until nothing is pending: the posted update requests, then the paint events they cause.
void UntilIdle()
{
    for (int i = 0; i < 4; ++i) {
        QCoreApplication::sendPostedEvents();
        QApplication::processEvents(QEventLoop::AllEvents);
    }
}

// Callgrind's zeroing leaves what other threads (Qt's pool, for large fills and conversions) have
// counted since the last dump, so the set-up's share is dumped first, under a name the script skips.
template <typename Action> void Measure(const std::string& name, Action action)
{
    CALLGRIND_DUMP_STATS_AT("set-up");
    CALLGRIND_ZERO_STATS;
    action();
    CALLGRIND_DUMP_STATS_AT(name.c_str());
    std::printf("ran %s\n", name.c_str());
}

// The zoom-5 year view at 15 twips per pixel, as the window lays it out (latitude 23.45 S, June 22,
// the view 55 degrees round and 10 degrees down), at a device pixel ratio.
void DrawYearZoom5(qreal ratio, const std::string& name)
{
    State s = test::StartUpState();
    test::SetZoom(s, 5);
    QtCanvas canvas(Rgb(255, 255, 255), 15, 15);
    canvas.FontSize = 12;
    canvas.SetSize(s.diagramWidth, s.diagramHeight, 2, ratio);
    DrawDiagram(s, canvas, test::startLatitudeText, test::startDateText); // the first text is slow
    // A view one degree round, so that the picture differs from the one just drawn.
    test::SetView(s, 56, 10);
    Measure(name, [&] { DrawDiagram(s, canvas, test::startLatitudeText, test::startDateText); });
}

void WindowActions(const std::string& suffix)
{
    {
        Form1 form(fullHd);
        form.showMaximized();
        UntilIdle();
        Measure("month-june-july" + suffix, [&] {
            form.HScroll4->SetValue(7);
            UntilIdle();
        });
        Measure("year-view" + suffix, [&] {
            form.Command2->click();
            UntilIdle();
        });
    }
    Form1 form(fullHd);
    form.showMaximized();
    form.HScroll7->SetValue(5);
    UntilIdle();
    Measure("view-step-zoom5" + suffix, [&] {
        form.HScroll2->SetValue(static_cast<Integer>(form.HScroll2->Value() - 1));
        UntilIdle();
    });
    Measure("year-again-zoom5" + suffix, [&] {
        form.Command2->click();
        UntilIdle();
    });
    if (!suffix.empty())
        return;
    Measure("copy-picture-zoom5", [&] {
        form.CopPic->trigger();
        UntilIdle();
    });
    // What the clipboard hands another program that asks for a PNG.
    const auto paste = [] {
        const QByteArray png = QGuiApplication::clipboard()->mimeData()->data(QStringLiteral("image/png"));
        std::printf("the picture's PNG: %lld bytes\n", static_cast<long long>(png.size()));
    };
    Measure("paste-png-first", paste);
    Measure("paste-png-again", paste);
}

// From the process's start to the first frame: the program's window, or a bare Qt window (a label)
// shown maximised; everything that ran before the dump is the start-up.
int StartUp(int argc, char** argv, bool bare)
{
    QTemporaryFile screens;
    test::UseFullHdOffscreen(screens);
    QApplication app(argc, argv);
    if (bare) {
        QLabel label(QStringLiteral("A bare Qt window"));
        label.showMaximized();
        UntilIdle();
        CALLGRIND_DUMP_STATS_AT("start-up-bare-qt");
        return 0;
    }
    WriteNumbersWithAPoint(); // as the program does
    Form1 form;
    QApplication::setFont(form.font());
    form.showMaximized();
    UntilIdle();
    CALLGRIND_DUMP_STATS_AT("start-up");
    return 0;
}

} // namespace
} // namespace orvanta

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "1";
    if (mode == "start-up" || mode == "start-up-bare-qt")
        return orvanta::StartUp(argc, argv, mode == "start-up-bare-qt");
    const int ratio = std::atoi(mode.c_str());
    if (ratio < 1 || ratio > 3) {
        std::fprintf(stderr, "usage: instructions [1|2|3|start-up|start-up-bare-qt]\n");
        return 2;
    }
    QTemporaryFile screens;
    orvanta::test::UseFullHdOffscreen(screens, ratio);
    QApplication app(argc, argv);
    orvanta::WriteNumbersWithAPoint(); // as the program does
    if (ratio == 1) {
        orvanta::DrawYearZoom5(1.0, "draw-year-zoom5");
        orvanta::DrawYearZoom5(2.0, "draw-year-zoom5-r2");
        orvanta::DrawYearZoom5(3.0, "draw-year-zoom5-r3");
    }
    orvanta::WindowActions(ratio == 1 ? "" : "-r" + std::to_string(ratio));
    return 0;
}
