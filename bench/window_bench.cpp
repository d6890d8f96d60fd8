// SPDX-License-Identifier: GPL-3.0-or-later
// The window's heaviest cascade: at zoom 5 in shadow mode, with the date on January 31 and the hour
// bar at 15, the month bar moves to February. The month handler drops the day to 28 through the
// day handler, which fits the hour bar and moves it back to 11, so the diagram and the table are
// refreshed three times each. Only the month bar's setting is timed; the date and the hour are put
// back between iterations.
//
// Handlers: the form is never shown, so the time is the handlers' own (drawing into the diagram's
// image, filling the table). Shown: the form is shown maximised and the time includes the repaint
// of everything the cascade changed, as a user would wait for it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <chrono>

#include "BenchMain.h"
#include "tests/support/RefreshCount.h"
#include "window/Form1.h"
#include "window/controls/PictureBox.h"
#include "window/controls/ScrollBar.h"

namespace orvanta {
namespace {

using Clock = std::chrono::steady_clock;

// A fixed 1920 x 1080 layout at 96 dots per inch, whatever the platform's screen.
constexpr Screen fullHd { 1920, 1080, 96, 96 };

// Counts the paint events a widget receives.
class PaintCounter final : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

// January 31 with the hour bar away from 11, the state the cascade starts from.
void StartOnJanuary31(Form1& form)
{
    form.HScroll4->SetValue(1);
    form.HScroll5->SetValue(31);
    form.HScroll6->SetValue(15);
}

void MonthCascade(benchmark::State& bench, bool shown)
{
    Form1 form(fullHd);
    form.HScroll7->SetValue(5);
    form.Check3->setChecked(true);
    PaintCounter diagramPaints;
    form.Picture1->installEventFilter(&diagramPaints);
    if (shown) {
        form.showMaximized();
        QApplication::processEvents();
    }
    StartOnJanuary31(form);
    QApplication::processEvents();

    // The cascade runs as described once before anything is timed.
    test::Refreshes once;
    {
        const test::RefreshCount refreshes;
        form.HScroll4->SetValue(2);
        once = refreshes.Of(form);
    }
    if (once.diagram != 3 || once.table != 3 || form.HScroll5->Value() != 28
        || form.HScroll6->Value() != 11) {
        bench.SkipWithError(
            "January 31 to February did not end on Feb 28 at 11 h after three redraws and three tables");
        return;
    }

    long timedPaints = 0;
    for (auto _ : bench) {
        StartOnJanuary31(form);
        QApplication::processEvents();
        const int paintsBefore = diagramPaints.paints;
        const auto start = Clock::now();
        form.HScroll4->SetValue(2);
        if (shown)
            QApplication::processEvents(); // the repaint of the diagram, the labels and the table
        const auto stop = Clock::now();
        bench.SetIterationTime(std::chrono::duration<double>(stop - start).count());
        timedPaints += diagramPaints.paints - paintsBefore;
    }
    bench.counters["diagram_redraws"] = once.diagram;
    bench.counters["table_refreshes"] = once.table;
    bench.counters["diagram_paints"]
        = benchmark::Counter(static_cast<double>(timedPaints), benchmark::Counter::kAvgIterations);
}

void MonthCascadeHandlers(benchmark::State& bench) { MonthCascade(bench, false); }
void MonthCascadeShown(benchmark::State& bench) { MonthCascade(bench, true); }

BENCHMARK(MonthCascadeHandlers)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(MonthCascadeShown)->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace
} // namespace orvanta

// The offscreen screen is as large as the layout, so the shown form is too; a QApplication.
const orvanta::bench::Program orvanta::bench::program { orvanta::bench::Application::widgets, true, false };
