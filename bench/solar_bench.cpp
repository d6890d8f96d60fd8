// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of a day's sun path: DayHours with its CoordSol, for one day and for the 27 dates of
// the year view at the start-up latitude.

#include <benchmark/benchmark.h>

#include "solar/Solar.h"
#include "tests/support/ReadyState.h"

namespace {

using namespace orvanta;

State ReadyState(Single latitude)
{
    State s = test::ReadyState();
    s.latitude = latitude;
    return s;
}

// Time per computed sample, printed with an SI prefix ("150ns").
void ReportPerSample(benchmark::State& bench, long samples)
{
    bench.counters["per_sample"] = benchmark::Counter(
        static_cast<double>(samples), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

constexpr Single kStartLatitude = static_cast<Single>(-2345 / 100.0);

void OneDay(benchmark::State& bench)
{
    State s = ReadyState(kStartLatitude);
    s.month = 6;
    s.day = 22;
    long samples = 0;
    for (auto _ : bench) {
        DayHours(s);
        samples += s.lastSampleIndex + 1;
        benchmark::DoNotOptimize(s.sampleAzimuth.data());
        benchmark::ClobberMemory();
    }
    ReportPerSample(bench, samples);
}

// The year view: the paths of its 27 dates, one after the other.
void YearView(benchmark::State& bench)
{
    State s = ReadyState(kStartLatitude);
    long samples = 0;
    for (auto _ : bench) {
        for (Integer k = 1; k <= 27; ++k) {
            s.month = s.curveMonth[k];
            s.day = s.curveDay[k];
            DayHours(s);
            samples += s.lastSampleIndex + 1;
            benchmark::DoNotOptimize(s.sampleAzimuth.data());
            benchmark::ClobberMemory();
        }
    }
    ReportPerSample(bench, samples);
}

// Only the hours, as the day bar asks for them.
void OneDayHoursOnly(benchmark::State& bench)
{
    State s = ReadyState(kStartLatitude);
    s.month = 6;
    s.day = 22;
    for (auto _ : bench) {
        s.suppressUpdate = 1;
        DayHours(s);
        benchmark::DoNotOptimize(s.sampleHour.data());
        benchmark::ClobberMemory();
    }
}

} // namespace

BENCHMARK(OneDay)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(YearView)->Unit(benchmark::kMicrosecond)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(OneDayHoursOnly)->Repetitions(15)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
