// SPDX-License-Identifier: GPL-3.0-or-later
// The instructions of the drawing's heaviest actions, counted by valgrind's callgrind: run under
// `valgrind --tool=callgrind` (bench/instructions/run.sh does, for `make bench-instructions`), this
// program zeroes the counters before each action and dumps them after it, one dump per action,
// named for it. Outside valgrind the requests do nothing and it only runs the actions.
//
//   draw-year-zoom5     one DrawDiagram of the zoom-5 year view into a canvas of its size
//   draw-year-zoom5-r2  the same at device pixel ratio 2
//   month-june-july     the month bar from June to July at start-up size, with the repaint
//   view-step-zoom5     one step of the view-direction bar in the zoom-5 year view, with the repaint
//   copy-picture-zoom5  Copy > Picture of the zoom-5 year view (the bitmap and the SVG beside it)
//
// The window is shown on the offscreen platform with a 1920 x 1080 screen at 96 dots per inch, and
// each repaint runs until the event queue is empty.
#include <valgrind/callgrind.h>

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTemporaryFile>
#include <cstdio>

#include "diagram/DrawDiagram.h"
#include "diagram/canvas/QtCanvas.h"
#include "solar/Solar.h"
#include "state/Numeric.h"
#include "tests/support/OffscreenScreen.h"
#include "tests/support/ReadyState.h"
#include "window/Form1.h"
#include "window/StartingQt.h"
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
template <typename Action> void Measure(const char* name, Action action)
{
    CALLGRIND_DUMP_STATS_AT("set-up");
    CALLGRIND_ZERO_STATS;
    action();
    CALLGRIND_DUMP_STATS_AT(name);
    std::printf("ran %s\n", name);
}

// The zoom-5 year view at 15 twips per pixel, as the window lays it out (latitude 23.45 S, June 22,
// the view 55 degrees round and 10 degrees down), at a device pixel ratio.
void DrawYearZoom5(qreal ratio, const char* name)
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

void WindowActions()
{
    {
        Form1 form(fullHd);
        form.showMaximized();
        UntilIdle();
        Measure("month-june-july", [&] {
            form.HScroll4->SetValue(7);
            UntilIdle();
        });
    }
    Form1 form(fullHd);
    form.showMaximized();
    form.HScroll7->SetValue(5);
    UntilIdle();
    Measure("view-step-zoom5", [&] {
        form.HScroll2->SetValue(static_cast<Integer>(form.HScroll2->Value() - 1));
        UntilIdle();
    });
    Measure("copy-picture-zoom5", [&] {
        form.CopPic->trigger();
        UntilIdle();
    });
}

} // namespace
} // namespace orvanta

int main(int argc, char** argv)
{
    QTemporaryFile screens;
    orvanta::test::UseFullHdOffscreen(screens);
    QApplication app(argc, argv);
    orvanta::WriteNumbersWithAPoint(); // as the program does
    orvanta::DrawYearZoom5(1.0, "draw-year-zoom5");
    orvanta::DrawYearZoom5(2.0, "draw-year-zoom5-r2");
    orvanta::WindowActions();
    return 0;
}
