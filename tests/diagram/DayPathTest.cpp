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

using Kind = Recorded::Kind;
using test::InTwip;
constexpr double tolerance = 0.01; // twips, for the positions a drawing sets itself

struct DayPath : test::RecordedDrawing {
    // The hour marks: every ellipse but the horizon disc.
    std::vector<Recorded> Marks() const
    {
        std::vector<Recorded> marks = c.Only(Kind::Ellipse);
        marks.erase(marks.begin());
        return marks;
    }

    // The path's segments: the strokes in an ordinary path's colour.
    std::vector<Recorded> Segments() const
    {
        std::vector<Recorded> segments;
        for (const Recorded& p : c.Only(Kind::Stroke))
            if (p.colour == Rgb(160, 160, 160))
                segments.push_back(p);
        return segments;
    }

    // The twip that holds sample's sky point.
    ::testing::AssertionResult AtSample(int x, int y, int sample) const
    {
        return InTwip(x, y, test::SkyPointOf(s, s.sampleAltitude[sample], s.sampleAzimuth[sample]))
            << " (sample " << sample << ")";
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
    // A point of one pixel at sunset, where the path begins.
    const std::vector<Recorded> dots = c.Only(Kind::Fill);
    ASSERT_EQ(dots.size(), 1u);
    EXPECT_TRUE(AtSample(dots[0].x1, dots[0].y1, 14));
    EXPECT_EQ(dots[0].x2, dots[0].x1);
    EXPECT_EQ(dots[0].y2, dots[0].y1);
    EXPECT_EQ(dots[0].colour, 0); // ForeColor, black

    // Each segment goes on from where the one before it ended.
    const std::vector<Recorded> segments = Segments();
    ASSERT_EQ(segments.size(), 14u);
    for (int i = 0; i < 14; ++i) {
        const Recorded& seg = segments[i];
        EXPECT_TRUE(AtSample(seg.x1, seg.y1, 14 - i));
        EXPECT_TRUE(AtSample(seg.x2, seg.y2, 13 - i));
        const test::Expected from = test::SkyPointOf(s, s.sampleAltitude[14 - i], s.sampleAzimuth[14 - i]);
        EXPECT_NEAR(seg.atX, from.x, tolerance) << "segment " << i;
        EXPECT_NEAR(seg.atY, from.y, tolerance) << "segment " << i;
        EXPECT_EQ(seg.width, 1);
        EXPECT_EQ(seg.drawStyle, 0);
    }
}

TEST_F(DayPath, MarksOnlyOnWholeHoursAndNeverOnTheLastSample)
{
    QuarterPastDay(s);
    Draw();
    const std::vector<Recorded> marks = Marks();
    ASSERT_EQ(marks.size(), 13u); // 6:00 to 18:00; neither 5:45 nor 18:15
    for (int i = 0; i < 13; ++i) {
        EXPECT_TRUE(AtSample(marks[i].x1, marks[i].y1, i + 1));
        EXPECT_EQ(marks[i].a, 30); // two pixels, round
        EXPECT_EQ(marks[i].b, 30);
        EXPECT_EQ(marks[i].colour, Rgb(128, 128, 128));
        EXPECT_EQ(marks[i].fill, Rgb(255, 255, 0));
        EXPECT_EQ(marks[i].drawStyle, 6);
        EXPECT_EQ(marks[i].fillStyle, 0);
        EXPECT_EQ(marks[i].fillColor, Rgb(255, 255, 0));
    }
    // The caption after them is drawn with the solid, unfilled state restored.
    const Recorded caption = c.Only(Kind::Text).back();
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
    const std::vector<Recorded> marks = Marks();
    ASSERT_EQ(marks.size(), static_cast<std::size_t>(s.lastSampleIndex)); // sunrise yes, 18:00 no
    for (int i = 0; i < s.lastSampleIndex; ++i) {
        EXPECT_FLOAT_EQ(s.sampleHour[i], 6.0f + i);
        EXPECT_TRUE(AtSample(marks[i].x1, marks[i].y1, i));
    }
}

TEST_F(DayPath, SkyPointsOnTheRimAndAtTheZenith)
{
    test::SetView(s, 0, 10);
    test::SetSamples(s, { { 6, 90, 0 }, { 12, 180, 90 }, { 18, 270, 0 } });
    Draw();
    const std::vector<Recorded> segments = Segments();
    ASSERT_EQ(segments.size(), 2u);
    EXPECT_TRUE(
        InTwip(segments[0].x1, segments[0].y1, { 3750 - 3150, 3465 })); // sunset, due west: the left rim
    EXPECT_TRUE(
        InTwip(segments[0].x2, segments[0].y2, { 3750, 3465 - 3150 })); // the zenith, upright at full height
    EXPECT_TRUE(
        InTwip(segments[1].x2, segments[1].y2, { 3750 + 3150, 3465 })); // sunrise, due east: the right rim
    // A sun due south at 30 degrees lies on the near side, below the zenith's vertical.
    test::SetSamples(s, { { 6, 90, 0 }, { 12, 180, 30 }, { 18, 270, 0 } });
    c.primitives.clear();
    Draw();
    const test::Expected noon { 3750,
        3465 - 3150 * 0.5 + 3150 * std::cos(30 * s.degToRad) * std::sin(10 * s.degToRad) };
    EXPECT_TRUE(InTwip(Segments()[0].x2, Segments()[0].y2, noon));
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
        c.primitives.clear();
        s.diagramMode = 1;
        s.shadowOn = cs.shadowOn;
        s.shadowHour = 15;
        Draw();
        const Recorded caption = c.Only(Kind::Text).back();
        EXPECT_EQ(caption.text, cs.text);
        EXPECT_NEAR(caption.atX, 3750 - c.TextWidth(cs.text) / 2, tolerance);
        EXPECT_NEAR(caption.atY, below, tolerance);
        EXPECT_TRUE(InTwip(caption.x1, caption.y1, { caption.atX, caption.atY })) << "written where printed";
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
