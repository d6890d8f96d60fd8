// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the diagram of representative states as PNG files into the build folder, to be looked
// at: build-*/tests/diagram-pictures/*.png.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>

#include "DiagramFixture.h"
#include "diagram/DrawDiagram.h"
#include "diagram/canvas/QtCanvas.h"

namespace orvanta {
namespace {

// One picture to draw. setUp changes a start-up State, while the two texts go to DrawDiagram
// separately, so an entry that changes the latitude has to bring the matching text itself. setUp
// is a plain function pointer, so its lambdas cannot capture anything.
struct Picture {
    const char* name;
    void (*setUp)(State&);
    const char* latitudeText;
    const char* dateText;
    qreal ratio = 1;
};

const Picture pictures[] = {
    { "start-up-year", [](State&) {}, test::startLatitudeText, test::startDateText },
    { "one-day-65N-june",
        [](State& s) {
            s.latitude = 65;
            s.diagramMode = 1;
            // The day's samples depend on the latitude, so they are worked out again once it has
            // changed. The year entry at 40 degrees needs no such call, because the year view
            // works out the samples of its own dates.
            DayHours(s);
        },
        "Lat: 65.00\u00b0 N", "Jun 22" },
    { "shadow-15h",
        [](State& s) {
            s.diagramMode = 1;
            s.shadowOn = 1;
            s.shadowHour = 15;
        },
        test::startLatitudeText, test::startDateText },
    { "tilt-0-year", [](State& s) { test::SetView(s, 55, 0); }, test::startLatitudeText,
        test::startDateText },
    { "tilt-0-north",
        [](State& s) {
            test::SetView(s, 0, 0);
            s.diagramMode = 1;
        },
        test::startLatitudeText, test::startDateText },
    { "zoom-5-year", [](State& s) { test::SetZoom(s, 5); }, test::startLatitudeText, test::startDateText },
    { "start-up-year-ratio-2", [](State&) {}, test::startLatitudeText, test::startDateText, 2 },
    { "shadow-15h-ratio-1.5",
        [](State& s) {
            s.diagramMode = 1;
            s.shadowOn = 1;
            s.shadowHour = 15;
        },
        test::startLatitudeText, test::startDateText, 1.5 },
    { "north-40-year",
        [](State& s) {
            s.latitude = 40;
            test::SetView(s, -30, 20);
        },
        "Lat: 40.00\u00b0 N", "Jun 22" },
};

TEST(Pictures, WritesRepresentativeStates)
{
    const QDir folder(QCoreApplication::applicationDirPath() + "/diagram-pictures");
    // mkpath also succeeds when the folder already exists. Without the folder no picture could be
    // saved, so the test stops here.
    ASSERT_TRUE(folder.mkpath("."));
    for (const Picture& p : pictures) {
        State s = test::StartUpState();
        p.setUp(s);
        QtCanvas canvas(Rgb(255, 255, 255), s.twipsPerPixelX, s.twipsPerPixelY);
        // zoom counts from 1 and the table from 0, so zoom 5 reads entry 4. This has to come after
        // setUp, which may change the zoom.
        canvas.FontSize = test::zoomGeometry[s.zoom - 1].fontSize;
        canvas.SetSize(s.diagramWidth, s.diagramHeight, 2, p.ratio);
        DrawDiagram(s, canvas, p.latitudeText, p.dateText);
        const QString file = folder.filePath(QString::fromLatin1(p.name) + ".png");
        EXPECT_TRUE(canvas.Image().save(file)) << file.toStdString();
        // The picture holds the marks, and the grey disc unless it is seen edge-on (the rims
        // of the grey marks are of the disc's colour too, but far fewer).
        int marks = 0, grey = 0;
        const QImage& image = canvas.Image();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                marks += image.pixel(x, y) == qRgb(255, 255, 0);
                grey += image.pixel(x, y) == qRgb(128, 128, 128);
            }
        EXPECT_GT(marks, 0) << p.name;
        // The count is in device pixels and grows with the square of the ratio, so the limit is
        // 10000 at ratio 1, 22500 at 1.5 and 40000 at 2. The check works both ways: at tilt 0 the
        // count must not pass the limit.
        EXPECT_EQ(grey > 10000 * p.ratio * p.ratio, s.viewTilt != 0) << p.name << ": " << grey;
    }
}

} // namespace
} // namespace orvanta
