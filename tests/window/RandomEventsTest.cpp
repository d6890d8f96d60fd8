// SPDX-License-Identifier: GPL-3.0-or-later
// Long random sequences of what a user can do, on the real shown window, with everything that must
// hold between events checked after each one against an independent model of the window.
//
// The sequence is seeded: the seed and the number of events are printed, and
//   ORVANTA_SEED=<seed> ORVANTA_EVENTS=<n> build/tests/tests/window_tests --gtest_filter='RandomEvents.*'
// replays a run exactly. Without ORVANTA_SEED the seed is fixed, so that a run in CI fails or passes
// the same way every time; `make soak` draws a new one for each of its runs.
//
// The resident memory is printed at the start, after a warm-up (a tenth of the run, at most 5000
// events, while the toolkit's caches fill) and at the end. A run of 100 000 events or more must not
// grow by more than 1 MiB after the warm-up: over 200 000 events the figure moves by less than
// 0.1 MiB, and memory that grew by 6 bytes an event would pass the limit. The sanitizers keep freed
// memory aside on purpose, so their build only prints it.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QTest>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iomanip>
#include <iostream>
#include <malloc.h>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "WindowModel.h"
#include "diagram/DrawDiagram.h"
#include "diagram/canvas/QtCanvas.h"
#include "state/Numeric.h"
#include "tests/support/SplitLines.h"
#include "tests/support/UserEvents.h"
#include "window/controls/PictureBox.h"

namespace orvanta::test {
namespace {

constexpr unsigned long long defaultSeed = 20251213;
constexpr long defaultEvents = 2000;
constexpr long residentGrowthLimitKiB = 1024;
constexpr long judgedFromEvents = 100000; // shorter runs only print the memory

#if defined(__SANITIZE_ADDRESS__)
constexpr bool memoryIsMeasurable = false;
#else
constexpr bool memoryIsMeasurable = true;
#endif

unsigned long long FromEnvironment(const char* name, unsigned long long otherwise)
{
    const char* value = std::getenv(name);
    return value && *value ? std::strtoull(value, nullptr, 10) : otherwise;
}

long ResidentKiB()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Collects what differs from the model, each as "what: shown X, expected Y".
class Differences {
public:
    template <typename T> void Check(const std::string& what, const T& shown, const T& expected)
    {
        if (shown == expected)
            return;
        std::ostringstream line;
        line << std::setprecision(9) << what << ": shown " << Printable(shown) << ", expected "
             << Printable(expected);
        lines.push_back(line.str());
    }
    void Add(const std::string& line) { lines.push_back(line); }
    void Add(const Differences& more) { lines.insert(lines.end(), more.lines.begin(), more.lines.end()); }
    bool Empty() const { return lines.empty(); }
    std::string Text() const
    {
        std::string text;
        for (const std::string& line : lines)
            text += "  " + line + "\n";
        return text;
    }

private:
    template <typename T> static auto Printable(const T& v)
    {
        if constexpr (std::is_same_v<T, std::string>)
            return "\"" + v + "\"";
        else if constexpr (std::is_integral_v<T> && sizeof(T) <= 2)
            return static_cast<int>(v);
        else
            return v;
    }
    std::vector<std::string> lines;
};

// "Label11(3)": an element of a control array or of the sample arrays.
std::string Indexed(const char* name, int index)
{
    return std::string(name).append("(").append(std::to_string(index)).append(")");
}

std::string Trimmed(std::string text)
{
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

class RandomEvents : public ::testing::Test {
protected:
    void SetUp() override
    {
        form.showMaximized();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    // Everything that must hold between events.
    Differences Compare() const
    {
        Differences d;
        const State& s = form.state;
        d.Check("suppressUpdate", s.suppressUpdate, Integer { 0 });
        for (Bar bar : allBars) {
            const ScrollBar* shown = BarOf(form, bar);
            const BarModel& expected = model.Of(bar);
            const std::string name = shown->objectName().toStdString();
            d.Check(name + " Value", shown->Value(), expected.value);
            d.Check(name + " Min", shown->Min(), expected.min);
            d.Check(name + " Max", shown->Max(), expected.max);
            d.Check(name + " Enabled", shown->Enabled(), expected.enabled);
        }
        d.Check("Shadow box checked", form.Check3->isChecked(), model.Shadow());

        // The State record describes what the controls show, after the year view too.
        const State drawn = model.Drawing(s.twipsPerPixelX, s.twipsPerPixelY);
        d.Check("latitude", s.latitude, drawn.latitude);
        d.Check("month", s.month, drawn.month);
        d.Check("day", s.day, drawn.day);
        d.Check("viewAzimuth", s.viewAzimuth, drawn.viewAzimuth);
        d.Check("viewTilt", s.viewTilt, drawn.viewTilt);
        d.Check("zoom", s.zoom, drawn.zoom);
        d.Check("shadowHour", s.shadowHour, drawn.shadowHour);
        d.Check("shadowOn", s.shadowOn, drawn.shadowOn);
        d.Check("diagramMode", s.diagramMode, drawn.diagramMode);
        d.Check("diagramWidth", s.diagramWidth, drawn.diagramWidth);
        d.Check("diagramHeight", s.diagramHeight, drawn.diagramHeight);
        d.Check("declination", s.declination, drawn.declination);
        d.Check("lastSampleIndex", s.lastSampleIndex, drawn.lastSampleIndex);
        for (int k = 0; k <= std::min<int>(drawn.lastSampleIndex, 24); ++k) {
            d.Check(Indexed("sampleHour", k), s.sampleHour[k], drawn.sampleHour[k]);
            d.Check(Indexed("sampleAzimuth", k), s.sampleAzimuth[k], drawn.sampleAzimuth[k]);
            d.Check(Indexed("sampleAltitude", k), s.sampleAltitude[k], drawn.sampleAltitude[k]);
        }

        d.Check("Label1", Caption(*form.Label1), model.LatitudeText());
        d.Check("Label4", Caption(*form.Label4), model.DateText());
        d.Check("Label6", Caption(*form.Label6), model.HourText());
        d.Check("Label2", Caption(*form.Label2), model.ZoomText());
        d.Check("Label8", Caption(*form.Label8), model.HeadingText());
        d.Check("Label10", Caption(*form.Label10), model.DeclinationText());
        const auto rows = model.Rows();
        for (int i = 0; i < 10; ++i) {
            d.Check(Indexed("Label11", i), Caption(*form.Label11[i]), rows[i].hour);
            d.Check(Indexed("Label12", i), Caption(*form.Label12[i]), rows[i].azimuth);
            d.Check(Indexed("Label13", i), Caption(*form.Label13[i]), rows[i].altitude);
        }
        ComparePicture(d, drawn);
        return d;
    }

    // Picture1 holds what a fresh drawing of the same State draws on a fresh canvas of its size.
    void ComparePicture(Differences& d, State drawn) const
    {
        QtCanvas fresh(Rgb(255, 255, 255), drawn.twipsPerPixelX, drawn.twipsPerPixelY);
        fresh.FontSize = drawn.zoom == 1 ? 8 : drawn.zoom <= 3 ? 10 : 12;
        fresh.SetSize(drawn.diagramWidth, drawn.diagramHeight, form.Picture1->BorderWidth(),
            form.Picture1->devicePixelRatioF());
        DrawDiagram(drawn, fresh, model.LatitudeText(), model.DateText());
        const QImage& shown = form.Picture1->Canvas().Image();
        const QImage& expected = fresh.Image();
        if (shown.size() != expected.size()) {
            d.Add("Picture1: " + std::to_string(shown.width()) + " x " + std::to_string(shown.height())
                + " pixels, expected " + std::to_string(expected.width()) + " x "
                + std::to_string(expected.height()));
            return;
        }
        if (shown == expected)
            return;
        int differing = 0;
        QPoint first(-1, -1);
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (shown.pixel(x, y) != expected.pixel(x, y)) {
                    if (differing++ == 0)
                        first = { x, y };
                }
        // Both pictures are kept for a look.
        const std::string kept = (QDir::tempPath() + "/orvanta-random-events-").toStdString();
        shown.save(QString::fromStdString(kept + "shown.png"));
        expected.save(QString::fromStdString(kept + "expected.png"));
        d.Add("Picture1: " + std::to_string(differing) + " pixels differ from a fresh drawing, the first at ("
            + std::to_string(first.x()) + ", " + std::to_string(first.y()) + "); both are in " + kept
            + "*.png");
    }

    // The clipboard after a copy: the coordinates as the model writes them and as the table
    // shows them, or the diagram's image.
    void CompareClipboard(Differences& d, UserEvent::Kind copy) const
    {
        const QMimeData* data = QApplication::clipboard()->mimeData();
        if (!data) {
            d.Add("the clipboard is empty");
            return;
        }
        if (copy == UserEvent::Kind::CopyPicture) {
            d.Check("clipboard formats", data->formats().mid(0, 2).join(' ').toStdString(),
                std::string("image/svg+xml image/png"));
            const QImage copied = QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
            d.Check("copied picture is Picture1's image",
                copied == form.Picture1->Canvas().Image().convertToFormat(QImage::Format_RGB32), true);
            return;
        }
        d.Check("clipboard formats", data->formats().join(' ').toStdString(),
            std::string("text/plain text/html"));
        const std::string text = data->text().toStdString();
        d.Check("copied coordinates", text, model.CoordinatesText());
        // The sample lines that the table shows, row by row, are its labels without their blanks.
        const std::vector<std::string> lines = orvanta::test::SplitLines(text);
        const BarModel& paging = model.Of(Bar::Paging);
        const int first = paging.enabled ? paging.value : 0;
        for (int i = 0; i < 10; ++i) {
            const std::string hour = Trimmed(Caption(*form.Label11[i]));
            if (hour.empty())
                continue;
            const size_t line = 4 + first + i;
            const std::string row
                = hour + "," + Trimmed(Caption(*form.Label12[i])) + "," + Trimmed(Caption(*form.Label13[i]));
            d.Check("copied line of table row " + std::to_string(i),
                line < lines.size() ? lines[line] : std::string(), row);
        }
    }

    // Sends one event and updates the model; returns what differs afterwards.
    Differences Step(const UserEvent& e)
    {
        Differences d;
        const Form1::Refreshes before = form.refreshes;
        WindowModel::Effect effect;
        if (e.OnBar()) {
            const ScrollBar* bar = BarOf(form, e.bar);
            const BarModel expected = model.Of(e.bar);
            const Integer start = expected.value;
            if (e.kind == UserEvent::Kind::Drag) {
                const auto along = [bar](QStyle::SubControl part) {
                    const QRect r = bar->PartRect(part);
                    return bar->orientation() == Qt::Horizontal ? r.width() : r.height();
                };
                const bool room = along(QStyle::SC_ScrollBarSlider) < along(QStyle::SC_ScrollBarGroove);
                Perform(form, e, [&] {
                    d.Check("refreshes while the thumb moves", form.refreshes.diagram + form.refreshes.table,
                        before.diagram + before.table);
                });
                // A disabled bar, a thumb that fills its groove and a drag of no pixels change
                // nothing. Elsewhere the pixel a thumb lands on is the toolkit's arithmetic: take
                // its value, provided it moved the way the pointer went, and check all that follows.
                const Integer landed = bar->Value();
                const std::string name = bar->objectName().toStdString();
                if (!expected.enabled || !room || e.amount == 0) {
                    d.Check(name + " Value after the drag", landed, start);
                } else if (landed != start
                    && (landed > start) != ((e.amount > 0) == (expected.min <= expected.max))) {
                    d.Add(name + " went from " + std::to_string(start) + " to " + std::to_string(landed)
                        + ", against the drag");
                }
                effect = model.Moved(e.bar, landed);
            } else {
                const Integer next = expected.enabled ? model.Stepped(e.bar, e) : start;
                effect = model.Moved(e.bar, next);
                Perform(form, e);
            }
        } else {
            if (e.kind == UserEvent::Kind::ShadowBox)
                effect = model.ShadowClicked();
            else if (e.kind == UserEvent::Kind::YearButton)
                effect = model.YearClicked();
            Perform(form, e);
        }
        QApplication::processEvents(); // the repaints
        d.Check("table refreshed", form.refreshes.table != before.table, effect.table);
        d.Check("diagram redrawn", form.refreshes.diagram != before.diagram, effect.diagram);
        d.Add(Compare());
        if (e.kind == UserEvent::Kind::CopyPicture || e.kind == UserEvent::Kind::CopyCoordinates)
            CompareClipboard(d, e.kind);
        return d;
    }

    Form1 form;
    WindowModel model;
};

TEST_F(RandomEvents, EveryRuleHoldsAfterEveryEvent)
{
    const unsigned long long seed = FromEnvironment("ORVANTA_SEED", defaultSeed);
    const long events = static_cast<long>(FromEnvironment("ORVANTA_EVENTS", defaultEvents));
    const std::string replay
        = "ORVANTA_SEED=" + std::to_string(seed) + " ORVANTA_EVENTS=" + std::to_string(events);
    // Shown at once, so that a run that crashes has shown how to replay it.
    std::cout << "random events: " << replay << '\n' << std::flush;
    std::mt19937_64 rng(seed);

    const Differences atStart = Compare();
    ASSERT_TRUE(atStart.Empty()) << replay << ", after start-up:\n" << atStart.Text();

    // The resident memory is read with the window in the same state each time (zoom 1, text on the
    // clipboard), reached by ordinary events, and with the heap's free pages returned first.
    const auto resident = [&](const char* when) {
        for (const UserEvent& e : { UserEvent { UserEvent::Kind::Key, Bar::Zoom, Qt::Key_Home },
                 UserEvent { UserEvent::Kind::CopyCoordinates } }) {
            const Differences d = Step(e);
            EXPECT_TRUE(d.Empty()) << replay << ", " << when << ": " << Describe(form, e) << "\n" << d.Text();
        }
        malloc_trim(0);
        return ResidentKiB();
    };
    const long atStartKiB = resident("at the start");
    const long warmUp = std::min<long>(events / 10, 5000);
    long afterWarmUpKiB = atStartKiB;
    for (long i = 0; i < events; ++i) {
        const UserEvent e = RandomEvent(rng, form);
        const std::string described = Describe(form, e);
        const Differences d = Step(e);
        ASSERT_TRUE(d.Empty()) << replay << ", event " << i << ": " << described << "\n"
                               << d.Text() << "  the model: " << model.Summary();
        if (i + 1 == warmUp)
            afterWarmUpKiB = resident("after the warm-up");
        else if (events >= judgedFromEvents && (i + 1) % (events / 10) == 0)
            std::cout << "resident memory after " << i + 1 << " events: " << resident("on the way")
                      << " KiB\n"
                      << std::flush;
    }
    const long atEndKiB = resident("at the end");
    std::cout << "resident memory: " << atStartKiB << " KiB at the start, " << afterWarmUpKiB << " KiB after "
              << warmUp << " events of warm-up, " << atEndKiB << " KiB after all " << events << " ("
              << std::showpos << atEndKiB - afterWarmUpKiB << std::noshowpos << " KiB since the warm-up)\n"
              << std::flush;
    if (memoryIsMeasurable && events >= judgedFromEvents) {
        EXPECT_LE(atEndKiB - afterWarmUpKiB, residentGrowthLimitKiB) << replay;
    }
}

} // namespace
} // namespace orvanta::test
