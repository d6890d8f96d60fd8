// SPDX-License-Identifier: GPL-3.0-or-later
// DrawDiagram into the Qt canvas: the year view at zoom 1 and 5 and a one-day shadow view, at
// device pixel ratio 1 (and the zoom-5 year view at 2 for comparison), and the zoom-5 year view
// asked for again unchanged. And what the picture copy adds to the bitmap: the same views drawn
// again as the SVG document, with its size in bytes.
#include <benchmark/benchmark.h>

#include "BenchMain.h"
#include "diagram/DiagramSvg.h"
#include "diagram/DrawDiagram.h"
#include "diagram/canvas/QtCanvas.h"
#include "solar/Solar.h"
#include "state/Numeric.h"
#include "tests/support/ReadyState.h"
#include "tests/support/RecordingCanvas.h"

namespace orvanta {
namespace {

using test::ZoomGeometry;
const ZoomGeometry& zoom1 = test::zoomGeometry[0];
const ZoomGeometry& zoom5 = test::zoomGeometry[4];

// The start-up State at a zoom level, the shadow at 15:00.
State StartUp(const ZoomGeometry& z)
{
    State s = test::StartUpState();
    test::SetZoom(s, z.zoom);
    s.shadowHour = 15;
    return s;
}

// Each iteration draws the view a degree round from the last one, so that every picture is painted
// (the canvas keeps a picture drawn again from the same inputs); unchanged, the same view every time.
void Draw(benchmark::State& bench, const ZoomGeometry& z, Integer mode, Integer shadowOn, qreal ratio,
    bool unchanged = false)
{
    State s = StartUp(z);
    s.diagramMode = mode;
    s.shadowOn = shadowOn;
    QtCanvas canvas(Rgb(255, 255, 255), 15, 15);
    canvas.FontSize = z.fontSize;
    canvas.SetSize(z.width, z.height, 2, ratio);
    const Single views[] = { s.viewAzimuth, static_cast<Single>(56 * s.degToRad) };
    DrawDiagram(s, canvas, "Lat: 23.45\u00b0 S", "Jun 22"); // the first text of a process is slow
    int i = 0;
    for (auto _ : bench) {
        s.viewAzimuth = views[unchanged ? 0 : ++i % 2];
        DrawDiagram(s, canvas, "Lat: 23.45\u00b0 S", "Jun 22");
        benchmark::DoNotOptimize(canvas.Image().constBits());
    }
}

// The same year view with nothing painted: the solar model and the geometry alone.
void YearViewRecordingOnly(benchmark::State& bench)
{
    State s = StartUp(zoom1);
    for (auto _ : bench) {
        RecordingCanvas canvas(zoom1.height);
        DrawDiagram(s, canvas, "Lat: 23.45\u00b0 S", "Jun 22");
        benchmark::DoNotOptimize(canvas.ops.data());
    }
}

// DiagramSvg as Copy, Picture runs it: a copy of the State drawn on an SVG canvas of the
// picture's size, then written out.
void Svg(benchmark::State& bench, const ZoomGeometry& z, Integer mode, Integer shadowOn)
{
    State s = StartUp(z);
    s.diagramMode = mode;
    s.shadowOn = shadowOn;
    QtCanvas picture(Rgb(255, 255, 255), 15, 15);
    picture.FontSize = z.fontSize;
    picture.SetSize(z.width, z.height, 2);
    QByteArray svg = DiagramSvg(s, picture.Format(), "Lat: 23.45\u00b0 S", "Jun 22");
    for (auto _ : bench) {
        svg = DiagramSvg(s, picture.Format(), "Lat: 23.45\u00b0 S", "Jun 22");
        benchmark::DoNotOptimize(svg.constData());
    }
    bench.counters["bytes"] = static_cast<double>(svg.size());
}

void YearViewZoom1(benchmark::State& b) { Draw(b, zoom1, 12, 0, 1); }
void YearViewZoom5(benchmark::State& b) { Draw(b, zoom5, 12, 0, 1); }
void YearViewZoom5Ratio2(benchmark::State& b) { Draw(b, zoom5, 12, 0, 2); }
void YearViewZoom5Unchanged(benchmark::State& b) { Draw(b, zoom5, 12, 0, 1, true); }
void ShadowDayZoom1(benchmark::State& b) { Draw(b, zoom1, 1, 1, 1); }
void ShadowDayZoom5(benchmark::State& b) { Draw(b, zoom5, 1, 1, 1); }
void SvgYearViewZoom1(benchmark::State& b) { Svg(b, zoom1, 12, 0); }
void SvgYearViewZoom5(benchmark::State& b) { Svg(b, zoom5, 12, 0); }
void SvgShadowDayZoom1(benchmark::State& b) { Svg(b, zoom1, 1, 1); }

BENCHMARK(YearViewRecordingOnly)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(YearViewZoom1)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(YearViewZoom5)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(YearViewZoom5Ratio2)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(YearViewZoom5Unchanged)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(ShadowDayZoom1)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(ShadowDayZoom5)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(SvgYearViewZoom1)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(SvgYearViewZoom5)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(SvgShadowDayZoom1)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();

} // namespace
} // namespace orvanta

// The offscreen platform's own screen, whatever the user's, and a QGuiApplication for the canvas.
const orvanta::bench::Program orvanta::bench::program { orvanta::bench::Application::gui, false, false };
