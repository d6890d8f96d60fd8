// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: from the start of the process to the first paint of Form1, and the resident memory
// then. Every run is a fresh process: the benchmark starts this program again with --child, which
// does what the program's main does (a QApplication, the numeric locale, Form1 shown maximised),
// reports when Form1 receives its first paint event and exits. One child runs before the timed
// ones, so the font cache and the page cache are warm.
//
// The process start is the kernel's (/proc/self/stat, field 22, in clock ticks since boot), so the
// time includes loading the libraries; it reads up to one tick (10 ms at 100 Hz) long, as the
// kernel truncates the start to whole ticks. spawn_ms measures the same from the parent's clock,
// to the microsecond. frame_ms runs until the first frame is painted completely.
//
// The platform is the offscreen one with a 1920 x 1080 screen, so it runs without a display; set
// QT_QPA_PLATFORM (e.g. xcb) to measure on another one.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "BenchMain.h"
#include "platform/StartingQt.h"
#include "window/Form1.h"

extern char** environ;

namespace {

using orvanta::bench::childFlag;

double BootSeconds()
{
    timespec now {};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + now.tv_nsec / 1e9;
}

// Seconds since boot at which this process started, from /proc/self/stat.
double ProcessStartSeconds()
{
    std::ifstream file("/proc/self/stat");
    const std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The command name, in parentheses, may hold blanks: the fields are counted after its end.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    for (int i = 3; i <= 22 && fields >> field; ++i) { }
    return std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// A line of /proc/self/status in kB, e.g. VmRSS.
long StatusKilobytes(const std::string& key)
{
    std::ifstream file("/proc/self/status");
    for (std::string line; std::getline(file, line);)
        if (line.rfind(key + ":", 0) == 0)
            return std::strtol(line.c_str() + key.size() + 1, nullptr, 10);
    return -1;
}

// The child: the program's start-up, watched for Form1's first paint.
class FirstPaint final : public QObject {
public:
    FirstPaint(double processStartedAt, double spawnedAt)
        : processStart(processStartedAt)
        , spawned(spawnedAt)
    {
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || painted)
            return false;
        painted = true;
        const double now = BootSeconds();
        startup = now - processStart;
        spawn = now - spawned;
        // The rest of the frame (the controls on the form) is painted before posted events run.
        QTimer::singleShot(0, this, [this] { Report(); });
        return false;
    }

private:
    void Report() const
    {
        const double frame = BootSeconds() - processStart;
        std::printf("startup_s=%.6f spawn_s=%.6f frame_s=%.6f rss_kb=%ld hwm_kb=%ld\n", startup, spawn, frame,
            StatusKilobytes("VmRSS"), StatusKilobytes("VmHWM"));
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }

    double processStart;
    double spawned;
    bool painted = false;
    double startup = 0;
    double spawn = 0;
};

int RunChild(int argc, char** argv)
{
    const double processStart = ProcessStartSeconds();
    const double spawned = argc > 2 ? std::atof(argv[2]) : processStart;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    orvanta::WriteNumbersWithAPoint();

    orvanta::Form1 form;
    QApplication::setFont(form.font());
    FirstPaint watcher(processStart, spawned);
    form.installEventFilter(&watcher);
    QTimer::singleShot(20000, &app, [] { QCoreApplication::exit(2); }); // never painted
    form.showMaximized();
    return QApplication::exec();
}

// The parent: one child's figures, or nothing if it failed.
struct Run {
    double startup = 0, spawn = 0, frame = 0; // seconds
    long rssKb = 0, hwmKb = 0;
};

std::optional<Run> SpawnChild()
{
    int out[2];
    if (pipe(out) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    // Qt's notes about the platform would repeat for every run; `startup_bench --child` shows them.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    char self[] = "/proc/self/exe";
    std::string flag = childFlag;
    char spawned[32];
    std::snprintf(spawned, sizeof spawned, "%.6f", BootSeconds());
    char* args[] = { self, flag.data(), spawned, nullptr };
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, self, &actions, nullptr, args, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string text;
    if (failed == 0) {
        char buffer[256];
        for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) != 0;) {
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                break;
            text.append(buffer, static_cast<size_t>(n));
        }
    }
    close(out[0]);
    if (failed != 0)
        return std::nullopt;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) { }

    Run run;
    const bool parsed
        = std::sscanf(text.c_str(), "startup_s=%lf spawn_s=%lf frame_s=%lf rss_kb=%ld hwm_kb=%ld",
              &run.startup, &run.spawn, &run.frame, &run.rssKb, &run.hwmKb)
        == 5;
    if (!parsed || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return run;
}

template <typename T> double Median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

void StartUpToFirstPaint(benchmark::State& bench)
{
    if (!SpawnChild()) { // the warm-up run
        bench.SkipWithError(
            "the child did not paint Form1 and report (run startup_bench --child to see why)");
        return;
    }
    std::vector<double> startup, spawn, frame, rss, hwm;
    for (auto _ : bench) {
        const std::optional<Run> run = SpawnChild();
        if (!run) {
            bench.SkipWithError(
                "the child did not paint Form1 and report (run startup_bench --child to see why)");
            return;
        }
        bench.SetIterationTime(run->startup);
        startup.push_back(run->startup * 1e3);
        spawn.push_back(run->spawn * 1e3);
        frame.push_back(run->frame * 1e3);
        rss.push_back(run->rssKb / 1024.0);
        hwm.push_back(run->hwmKb / 1024.0);
    }
    // Medians of the runs.
    bench.counters["startup_ms"] = Median(startup);
    bench.counters["spawn_ms"] = Median(spawn);
    bench.counters["frame_ms"] = Median(frame);
    bench.counters["rss_MB"] = Median(rss);
    bench.counters["peak_MB"] = Median(hwm);
}

BENCHMARK(StartUpToFirstPaint)->Unit(benchmark::kMillisecond)->Iterations(10)->UseManualTime();

} // namespace

// Without a platform of the user's choice, the children get the offscreen one with a full-HD screen;
// each run is a process of its own, which the parent starts as RunChild.
const orvanta::bench::Program orvanta::bench::program { orvanta::bench::Application::none, true, true,
    RunChild };
