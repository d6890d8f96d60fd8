// SPDX-License-Identifier: GPL-3.0-or-later
// One day's path on the recording canvas: the polyline from sunset back to sunrise, the hour
// marks, the projection of sky points and the caption of the one-day view.
#include <gtest/gtest.h>

#include <cmath>

#include "DiagramFixture.h"
#include "diagram/DrawDiagram.h"
#include "tests/support/RecordingCanvas.h"

namespace orvanta {
namespace {

using Kind = CanvasOp::Kind;
constexpr double tolerance = 0.01; // twips

struct DayPath : test::RecordedDrawing {
    // The hour marks: every circle but the horizon disc.
    std::vector<CanvasOp> Marks() const
    {
        std::vector<CanvasOp> marks = c.Only(Kind::Circle);
        marks.erase(marks.begin());
        return marks;
    }

    void ExpectAt(const CanvasOp& op, int sample, Single x, Single y) const
    {
        const test::Expected e = test::SkyPointOf(s, s.sampleAltitude[sample], s.sampleAzimuth[sample]);
        EXPECT_NEAR(x, e.x, tolerance) << "sample " << sample << ", operation " << static_cast<int>(op.kind);
        EXPECT_NEAR(y, e.y, tolerance) << "sample " << sample << ", operation " << static_cast<int>(op.kind);
    }
};

// Sunrise at 5.75 and sunset at 18.25, the sun climbing to 60 degrees at noon.
void QuarterPastDay(State& s)
{
    test::SetSamples(s,
        { { 5.75f, 65, 0 }, { 6, 68, 2.5f }, { 7, 75, 14 }, { 8, 82, 26 }, { 9, 90, 38 }, { 10, 105, 49 },
            { 11, 135, 57 }, { 12, 180, 60 }, { 13, 225, 57 }, { 14, 255, 49 }, { 15, 270, 38 },
            { 16, 278, 26 }, { 17, 285, 14 }, { 18, 292, 2.5f }, { 18.25f, 295, 0 } });
}

TEST_F(DayPath, FourteenSegmentsFromSunsetBackToSunrise)
{
    QuarterPastDay(s);
    Draw();
    const std::vector<CanvasOp> dots = c.Only(Kind::PSet);
    ASSERT_EQ(dots.size(), 1u);
    ExpectAt(dots[0], 14, dots[0].x1, dots[0].y1);
    EXPECT_EQ(dots[0].colour, 0); // ForeColor, black

    const std::vector<CanvasOp> segments = c.Only(Kind::LineTo);
    ASSERT_EQ(segments.size(), 14u);
    for (int i = 0; i < 14; ++i) {
        const CanvasOp& seg = segments[i];
        ExpectAt(seg, 14 - i, seg.x1, seg.y1);
        ExpectAt(seg, 13 - i, seg.x2, seg.y2);
        EXPECT_EQ(seg.colour, Rgb(160, 160, 160));
        EXPECT_EQ(seg.drawWidth, 1);
        EXPECT_EQ(seg.drawStyle, 0);
    }
}

TEST_F(DayPath, MarksOnlyOnWholeHoursAndNeverOnTheLastSample)
{
    QuarterPastDay(s);
    Draw();
    const std::vector<CanvasOp> marks = Marks();
    ASSERT_EQ(marks.size(), 13u); // 6:00 to 18:00; neither 5:45 nor 18:15
    for (int i = 0; i < 13; ++i) {
        ExpectAt(marks[i], i + 1, marks[i].x1, marks[i].y1);
        EXPECT_EQ(marks[i].radius, 30); // two pixels
        EXPECT_TRUE(marks[i].colourGiven);
        EXPECT_EQ(marks[i].colour, Rgb(128, 128, 128));
        EXPECT_EQ(marks[i].drawStyle, 6);
        EXPECT_EQ(marks[i].fillStyle, 0);
        EXPECT_EQ(marks[i].fillColor, Rgb(255, 255, 0));
        EXPECT_FALSE(marks[i].aspect.has_value());
    }
    // The caption after them is drawn with the solid, unfilled state restored.
    const CanvasOp caption = c.Only(Kind::Print).back();
    EXPECT_EQ(caption.drawStyle, 0);
    EXPECT_EQ(caption.fillStyle, 1);
}

TEST_F(DayPath, EquatorDayMarksSixToSeventeen)
{
    s.latitude = 0;
    s.month = 3;
    s.day = 10;
    DayHours(s);
    ASSERT_FLOAT_EQ(s.sampleHour[0], 6);
    ASSERT_FLOAT_EQ(s.sampleHour[s.lastSampleIndex], 18);
    s.diagramMode = 1;
    Draw();
    const std::vector<CanvasOp> marks = Marks();
    ASSERT_EQ(marks.size(), static_cast<std::size_t>(s.lastSampleIndex)); // sunrise yes, 18:00 no
    for (int i = 0; i < s.lastSampleIndex; ++i) {
        EXPECT_FLOAT_EQ(s.sampleHour[i], 6.0f + i);
        ExpectAt(marks[i], i, marks[i].x1, marks[i].y1);
    }
}

TEST_F(DayPath, SkyPointsOnTheRimAndAtTheZenith)
{
    test::SetView(s, 0, 10);
    test::SetSamples(s, { { 6, 90, 0 }, { 12, 180, 90 }, { 18, 270, 0 } });
    Draw();
    const std::vector<CanvasOp> segments = c.Only(Kind::LineTo);
    ASSERT_EQ(segments.size(), 2u);
    EXPECT_NEAR(segments[0].x1, 3750 - 3150, tolerance); // sunset, due west: the left rim
    EXPECT_NEAR(segments[0].y1, 3465, tolerance);
    EXPECT_NEAR(segments[0].x2, 3750, tolerance); // the zenith, drawn upright at full height
    EXPECT_NEAR(segments[0].y2, 3465 - 3150, tolerance);
    EXPECT_NEAR(segments[1].x2, 3750 + 3150, tolerance); // sunrise, due east: the right rim
    EXPECT_NEAR(segments[1].y2, 3465, tolerance);
    // A sun due south at 30 degrees lies on the near side, below the zenith's vertical.
    test::SetSamples(s, { { 6, 90, 0 }, { 12, 180, 30 }, { 18, 270, 0 } });
    c.ops.clear();
    Draw();
    const test::Expected noon { 3750,
        3465 - 3150 * 0.5 + 3150 * std::cos(30 * s.degToRad) * std::sin(10 * s.degToRad) };
    EXPECT_NEAR(c.Only(Kind::LineTo)[0].x2, noon.x, tolerance);
    EXPECT_NEAR(c.Only(Kind::LineTo)[0].y2, noon.y, tolerance);
}

TEST_F(DayPath, CaptionCentredSixPixelsBelowTheDisc)
{
    const double below = 3465 + 3150 * std::sin(static_cast<double>(s.viewTilt)) + 6 * 15;
    struct Case {
        Integer shadowOn;
        const char* text;
    };
    const Case cases[] = {
        { 0, "Lat: 23.45\u00b0 S        Day: Jun 22" },
        { 1, "Lat: 23.45\u00b0 S        Day: Jun 22        Shadow: 15:00 h" },
    };
    for (const Case& cs : cases) {
        c.ops.clear();
        s.diagramMode = 1;
        s.shadowOn = cs.shadowOn;
        s.shadowHour = 15;
        Draw();
        const CanvasOp caption = c.Only(Kind::Print).back();
        EXPECT_EQ(caption.text, cs.text);
        EXPECT_NEAR(caption.x1, 3750 - c.TextWidth(cs.text) / 2, tolerance);
        EXPECT_NEAR(caption.y1, below, tolerance);
        EXPECT_EQ(caption.colour, 0);
    }
}

TEST_F(DayPath, OneDayViewLeavesTheDayAndTheDateAlone)
{
    QuarterPastDay(s);
    const State before = s;
    Draw();
    EXPECT_EQ(s.month, before.month);
    EXPECT_EQ(s.day, before.day);
    EXPECT_EQ(s.sampleHour, before.sampleHour);
    EXPECT_EQ(s.sampleAltitude, before.sampleAltitude);
    EXPECT_EQ(s.curveIndex, before.curveIndex);
    EXPECT_EQ(s.palette[1], Rgb(160, 160, 160));
    EXPECT_EQ(s.palette[2], Rgb(128, 128, 128));
    EXPECT_EQ(s.palette[3], Rgb(255, 255, 255));
    EXPECT_EQ(s.palette[4], Rgb(128, 128, 128));
    EXPECT_EQ(s.palette[5], Rgb(160, 160, 160));
    EXPECT_EQ(s.penColour, Rgb(128, 128, 128)); // the mark outline, set last
    EXPECT_FLOAT_EQ(s.currentHour, 18); // the hour of the last mark
}

} // namespace
} // namespace orvanta
