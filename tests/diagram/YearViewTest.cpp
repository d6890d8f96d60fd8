// SPDX-License-Identifier: GPL-3.0-or-later
// The year view on the recording canvas: 27 paths in order and colour, the latitude text, the
// date labels with their skip rules, and the selected date restored afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "DiagramFixture.h"
#include "diagram/DiagramSteps.h"
#include "diagram/DrawDiagram.h"
#include "tests/support/RecordingCanvas.h"

namespace orvanta {
namespace {

using Kind = CanvasOp::Kind;
// Coordinates between 4096 and 8192 are about 0.0005 twips apart as Single, so this leaves room
// for rounding but not for a displacement of a whole pixel, 15 twips.
constexpr double tolerance = 0.01; // twips

struct YearView : test::RecordedDrawing {
    // The operations of each path, from its PSet to the one before the next path's PSet.
    std::vector<std::vector<CanvasOp>> Paths() const
    {
        std::vector<std::vector<CanvasOp>> paths;
        for (const CanvasOp& op : c.ops) {
            // A new path is opened before the operation is stored, so path[0] is the PSet itself.
            // Whatever precedes the first PSet is dropped, and the last path also collects
            // everything drawn after the curves.
            if (op.kind == Kind::PSet)
                paths.emplace_back();
            if (!paths.empty())
                paths.back().push_back(op);
        }
        return paths;
    }
};

TEST_F(YearView, TwentySevenPathsInOrderThreeOfThemBlack)
{
    // No view is chosen here: the test relies on the fixture's starting state giving the year
    // view.
    Draw();
    const auto paths = Paths();
    ASSERT_EQ(paths.size(), 27u);
    State day = test::StartUpState();
    for (int curve = 1; curve <= 27; ++curve) {
        SCOPED_TRACE(::testing::Message() << "curve " << curve);
        day.month = day.curveMonth[curve];
        day.day = day.curveDay[curve];
        // The expected samples are worked out in a separate State, so the one being drawn is left
        // alone. Month and day must be set first, because the samples are derived from them.
        DayHours(day);
        const auto& path = paths[curve - 1];
        // Each path starts at its own date's sunset.
        const test::Expected sunset = test::SkyPointOf(
            day, day.sampleAltitude[day.lastSampleIndex], day.sampleAzimuth[day.lastSampleIndex]);
        EXPECT_NEAR(path[0].x1, sunset.x, tolerance);
        EXPECT_NEAR(path[0].y1, sunset.y, tolerance);
        // The date labels below name these three: curve 1 is Jun 22, curve 14 stands for both Mar
        // 21 and Sep 23, and curve 27 is Dec 22.
        const bool black = curve == 1 || curve == 14 || curve == 27;
        int segments = 0, marks = 0;
        for (const CanvasOp& op : path) {
            if (op.kind == Kind::LineTo) {
                ++segments;
                EXPECT_EQ(op.colour, black ? Rgb(0, 0, 0) : Rgb(160, 160, 160));
            }
            if (op.kind == Kind::Circle) {
                ++marks;
                EXPECT_EQ(op.colour, black ? Rgb(0, 0, 0) : Rgb(128, 128, 128));
                EXPECT_EQ(op.fillColor, Rgb(255, 255, 0));
            }
        }
        // The path runs from the last sample back to sample 0, one segment per step: a last index
        // of 13 means 14 samples and 13 segments.
        EXPECT_EQ(segments, day.lastSampleIndex);
        const bool wholeSunrise = day.sampleHour[0] == std::floor(day.sampleHour[0]);
        // Samples strictly between the two ends each get a mark, and sunrise gets one only on a
        // whole hour. With a last index of 13 that is 12 marks, or 13 when sunrise falls on the
        // hour; sunset adds none.
        EXPECT_EQ(marks, day.lastSampleIndex - 1 + (wholeSunrise ? 1 : 0));
    }
    EXPECT_EQ(s.curveIndex, 28);
    EXPECT_EQ(s.palette[4], Rgb(0, 0, 0));
    EXPECT_EQ(s.palette[5], Rgb(0, 0, 0));
}

TEST_F(YearView, RestoresTheSelectedDate)
{
    s.month = 3;
    s.day = 10;
    DayHours(s);
    // Copied after DayHours, so that the derived values compared below belong to 10 March.
    const State selected = s;
    Draw();
    EXPECT_EQ(s.month, 3);
    EXPECT_EQ(s.day, 10);
    EXPECT_EQ(s.dayOfYear, selected.dayOfYear);
    EXPECT_EQ(s.declination, selected.declination);
    EXPECT_EQ(s.lastSampleIndex, selected.lastSampleIndex);
    EXPECT_EQ(s.sampleHour, selected.sampleHour);
    EXPECT_EQ(s.sampleAzimuth, selected.sampleAzimuth);
    EXPECT_EQ(s.sampleAltitude, selected.sampleAltitude);
    EXPECT_EQ(s.sunriseHour, selected.sunriseHour);
}

// The text goes to the right when latitude and view azimuth have the same sign, both zero
// included, and to the left otherwise, also when just one of them is zero.
struct SignCase {
    Single latitude;
    double viewAzimuth;
    bool rightAligned;
};

TEST_F(YearView, LatitudeTextLevelWithTheHighestPointAndPlacedBySigns)
{
    const SignCase cases[] = {
        { -23.45f, 55, false },
        { 23.45f, 55, true },
        { -23.45f, -55, true },
        { 23.45f, -55, false },
        { 0, 0, true },
        { 0, 55, false },
        { 40, 0, false },
    };
    for (const SignCase& sc : cases) {
        SCOPED_TRACE(
            ::testing::Message() << "latitude " << sc.latitude << ", view azimuth " << sc.viewAzimuth);
        c.ops.clear();
        // Only the number changes; the caption is passed separately, so the search below looks for
        // the same text in every case.
        s.latitude = sc.latitude;
        test::SetView(s, sc.viewAzimuth, 10);
        Draw();
        // The highest point among the samples between sunrise and sunset of every path.
        double top = c.Height();
        // A LineTo followed by another is not the last of its path, so its end is not sunrise.
        // Sunset is left out too, as it appears only as the PSet. Since y grows downwards, the
        // smallest y2 is the highest point.
        for (std::size_t i = 0; i + 1 < c.ops.size(); ++i)
            if (c.ops[i].kind == Kind::LineTo && c.ops[i + 1].kind == Kind::LineTo)
                top = std::min<double>(top, c.ops[i].y2);
        const auto prints = c.Only(Kind::Print);
        const auto text = std::find_if(prints.begin(), prints.end(),
            [](const CanvasOp& op) { return op.text == test::startLatitudeText; });
        ASSERT_NE(text, prints.end());
        EXPECT_NEAR(text->y1, top, tolerance);
        // Right-aligned text ends at the disc's right edge, 6900; otherwise it starts at the left
        // edge, 600.
        const double expectedX
            = sc.rightAligned ? 3750 + 3150 - c.TextWidth(test::startLatitudeText) : 3750 - 3150;
        EXPECT_EQ(text->x1, expectedX);
    }
}

// The labels of curves 27, 1 and 14 drawn from anchors placed by hand.
struct DateLabels : test::RecordedDrawing {
    diagram::Call k { s, c };

    DateLabels()
    {
        // DrawDateLabels is called directly, without the full drawing, so the values it needs are
        // filled in by hand.
        k.sinTilt = std::sin(static_cast<double>(s.viewTilt));
        // Each anchor holds the sunrise point, then the sunrise and sunset hours. The point (3000,
        // 4000) lies below the centre line and left of the edge limit, so a label is drawn unless
        // a test moves it.
        for (const Integer curve : std::initializer_list<Integer> { 1, 14, 27 })
            k.anchors[curve] = { { 3000, 4000 }, 5.75f, 18.25f };
    }

    std::vector<CanvasOp> Ticks() const { return c.Only(Kind::Line); }
};

TEST_F(DateLabels, TickTextsAndOrder)
{
    // Hours are printed to the nearest minute: 0.02 h is 1.2 minutes, giving 6:01, and 0.98 h is
    // 58.8 minutes, giving 17:59.
    k.anchors[27] = { { 2000, 3600 }, 6.02f, 17.98f };
    k.anchors[1] = { { 3000, 3700 }, 5.75f, 18.25f };
    k.anchors[14] = { { 4000, 3800 }, 6, 18 };
    diagram::DrawDateLabels(k);
    const auto ticks = Ticks();
    ASSERT_EQ(ticks.size(), 3u);
    const double xs[] = { 2000, 3000, 4000 };
    const double ys[] = { 3600, 3700, 3800 };
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(ticks[i].x1, xs[i]);
        EXPECT_EQ(ticks[i].x2, xs[i]);
        // The tick hangs below its anchor: it starts 4 pixels down and is five widths of "W" long.
        EXPECT_EQ(ticks[i].y1, ys[i] + 4 * 15);
        EXPECT_EQ(ticks[i].y2, ys[i] + 4 * 15 + 5 * c.TextWidth("W"));
        EXPECT_FALSE(ticks[i].colourGiven);
    }
    const auto prints = c.Only(Kind::Print);
    ASSERT_EQ(prints.size(), 12u);
    // Each label is four lines: two for dates, then sunrise and sunset. A curve with one date
    // still prints an empty first line, which keeps the times level across labels.
    const char* texts[] = { "", "Dec 22", "6:01", "17:59", "", "Jun 22", "5:45", "18:15", "Mar 21", "Sep 23",
        "6:00", "18:00" };
    // The text starts 2 pixels below the disc's lowest point, whatever the height of the anchor.
    const double firstLine = 3465 + 3150 * k.sinTilt + 2 * 15;
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(prints[i].text, texts[i]) << "line " << i;
        EXPECT_EQ(prints[i].x1, static_cast<Single>(xs[i / 4] + 4 * 15)) << "line " << i;
        EXPECT_NEAR(prints[i].y1, firstLine + (i % 4) * c.LineHeight, tolerance) << "line " << i;
    }
}

TEST_F(DateLabels, SkippedAboveTheCentreLineAndNearTheRightEdge)
{
    // This is 0.95 * 6900 = 6555 twips; an anchor exactly on the limit still gets its label.
    const double edge = 0.95 * (3750 + 3150);
    struct Case {
        double x, y;
        bool drawn;
    };
    const Case cases[] = {
        { 3000, 3465, true }, // exactly on the horizontal through the centre
        { 3000, 3464.99, false }, // a fraction above it: the far half of the disc
        { edge, 4000, true },
        { edge + 0.01, 4000, false },
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(::testing::Message() << "anchor " << cs.x << ", " << cs.y);
        c.ops.clear();
        // Only curve 1 moves. Curves 27 and 14 keep their drawable anchors, so a skipped label
        // leaves 2 ticks and 8 printed lines instead of 3 and 12.
        k.anchors[1].sunrise = { cs.x, cs.y };
        diagram::DrawDateLabels(k);
        EXPECT_EQ(Ticks().size(), cs.drawn ? 3u : 2u);
        EXPECT_EQ(c.Only(Kind::Print).size(), cs.drawn ? 12u : 8u);
    }
}

} // namespace
} // namespace orvanta
