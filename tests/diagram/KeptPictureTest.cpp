// SPDX-License-Identifier: GPL-3.0-or-later
// DrawDiagram asked for the picture the canvas already holds leaves its pixels, but still leaves in
// the State record and on the canvas everything a full drawing leaves there. A change that changes
// the pixels paints again (the canvas tells its changed handler); any other keeps the picture, and
// the kept picture is always exactly what a fresh canvas draws.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>

#include "DiagramFixture.h"
#include "diagram/DrawDiagram.h"
#include "diagram/canvas/QtCanvas.h"

namespace orvanta {
namespace {

using test::StartUpState;

// Every value of the State record, as bytes: what a kept picture must leave there is all that a
// fresh drawing leaves.
std::string Bytes(const State& s)
{
    std::string bytes;
    const auto append = [&bytes](const auto&... values) {
        (bytes.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
    };
    append(s.latitude, s.month, s.day, s.dayOfYear, s.declination, s.sampleHour, s.sampleAzimuth,
        s.sampleAltitude, s.lastSampleIndex, s.sampleIndex, s.firstHour, s.lastHour, s.sunriseHour,
        s.sunsetHour, s.currentHour, s.altitude, s.azimuth, s.sinAltitude, s.cosAzimuth);
    append(s.viewAzimuth, s.viewTilt, s.zoom, s.diagramMode, s.shadowOn, s.shadowHour, s.suppressUpdate,
        s.curveIndex);
    append(s.screenWidth, s.screenHeight, s.twipsPerPixelX, s.twipsPerPixelY, s.diagramWidth, s.diagramHeight,
        s.domeRadius, s.domeCentreX, s.domeCentreY, s.globeRadius, s.globeCentreX, s.globeCentreY);
    append(s.pi, s.degToRad, s.radToDeg, s.angle, s.penColour, s.palette);
    append(s.daysInMonth, s.daysBeforeMonth, s.dailyDeclination, s.curveMonth, s.curveDay);
    bytes += s.degreeSign;
    for (const String& name : s.monthName)
        bytes.append(name).push_back('\0');
    return bytes;
}

struct Input {
    State s = StartUpState();
    std::string latitude = test::startLatitudeText;
    std::string date = test::startDateText;
    Single fontSize = 8;
    Integer drawWidth = 1;
    Double foreColor = 0;
    Single outerWidth = 7500;
    qreal ratio = 1;
};

struct Canvas {
    QtCanvas canvas { Rgb(255, 255, 255), 15, 15 };
    int changes = 0; // the changed handler's runs
    int painted = 0; // those that came from a drawing: the drawings that changed the image
    Canvas()
    {
        canvas.SetChangedHandler([this] { ++changes; });
    }
    // Sizes the canvas and draws; the State after the drawing is left in input.s.
    void Draw(Input& in)
    {
        if (canvas.Width() != in.outerWidth || canvas.Image().devicePixelRatio() != in.ratio)
            canvas.SetSize(in.outerWidth, 5625, 2, in.ratio);
        canvas.FontSize = in.fontSize;
        canvas.DrawWidth = in.drawWidth;
        canvas.ForeColor = in.foreColor;
        const int before = changes;
        DrawDiagram(in.s, canvas, in.latitude, in.date);
        painted += changes - before;
    }
};

// Draws the input on a fresh canvas: the picture and the State a kept picture must match.
struct Fresh {
    explicit Fresh(Input in)
    {
        Canvas c;
        c.Draw(in);
        image = c.canvas.Image();
        state = Bytes(in.s);
        position = { c.canvas.CurrentX, c.canvas.CurrentY };
    }
    QImage image;
    std::string state;
    std::pair<Single, Single> position;
};

struct Change {
    const char* what;
    std::function<void(Input&)> apply;
};

// One change of each input the drawing reads.
const Change inputs[] = {
    { "latitude", [](Input& i) { i.s.latitude = -30; } },
    { "month", [](Input& i) { i.s.month = 7; } },
    { "day", [](Input& i) { i.s.day = 23; } },
    { "a sample's hour", [](Input& i) { i.s.sampleHour[3] += 0.5f; } },
    { "a sample's azimuth", [](Input& i) { i.s.sampleAzimuth[3] += 5; } },
    { "a sample's altitude", [](Input& i) { i.s.sampleAltitude[3] += 5; } },
    { "the last sample", [](Input& i) { --i.s.lastSampleIndex; } },
    { "sunrise", [](Input& i) { i.s.sunriseHour += 0.25f; } },
    { "sunset", [](Input& i) { i.s.sunsetHour -= 0.25f; } },
    { "declination", [](Input& i) { i.s.declination += 1; } },
    { "view azimuth", [](Input& i) { i.s.viewAzimuth += 0.1f; } },
    { "view tilt", [](Input& i) { i.s.viewTilt += 0.1f; } },
    { "zoom", [](Input& i) { i.s.zoom = 2; } },
    { "the view", [](Input& i) { i.s.diagramMode = i.s.diagramMode == 12 ? 1 : 12; } },
    { "shadow",
        [](Input& i) {
            i.s.diagramMode = 1;
            i.s.shadowOn = 1;
        } },
    { "shadow hour", [](Input& i) { i.s.shadowHour = 9; } },
    { "the one-shot flag", [](Input& i) { i.s.suppressUpdate = 1; } },
    { "twips across", [](Input& i) { i.s.twipsPerPixelX = 12; } },
    { "twips down", [](Input& i) { i.s.twipsPerPixelY = 12; } },
    { "dome radius", [](Input& i) { i.s.domeRadius -= 150; } },
    { "dome centre x", [](Input& i) { i.s.domeCentreX += 150; } },
    { "dome centre y", [](Input& i) { i.s.domeCentreY += 150; } },
    { "pi", [](Input& i) { i.s.pi = 3.14; } },
    { "degrees to radians", [](Input& i) { i.s.degToRad *= 1.01; } },
    { "radians to degrees", [](Input& i) { i.s.radToDeg *= 1.01; } },
    { "days before a month", [](Input& i) { i.s.daysBeforeMonth[6] += 10; } },
    { "a day's declination", [](Input& i) { i.s.dailyDeclination[180] += 3; } },
    { "a curve's month", [](Input& i) { i.s.curveMonth[5] = 12; } },
    { "a curve's day", [](Input& i) { i.s.curveDay[5] = 1; } },
    { "the latitude caption", [](Input& i) { i.latitude = "Lat: 23.46\u00b0 S"; } },
    { "the date caption",
        [](Input& i) {
            i.s.diagramMode = 1;
            i.date = "Jun 23";
        } },
    { "the canvas's size", [](Input& i) { i.outerWidth = 7515; } },
    { "the device pixel ratio", [](Input& i) { i.ratio = 2; } },
    { "the font size", [](Input& i) { i.fontSize = 10; } },
    { "the pen width", [](Input& i) { i.drawWidth = 2; } },
    { "the pen colour", [](Input& i) { i.foreColor = Rgb(255, 0, 0); } },
};

// Changes the drawing never reads before it writes them, or never reads at all.
const Change others[] = {
    { "palette",
        [](Input& i) {
            i.s.palette = { 1, 2, 3, 4, 5, 6 };
        } },
    { "pen colour", [](Input& i) { i.s.penColour = 7; } },
    { "angle", [](Input& i) { i.s.angle = 2; } },
    { "sample index", [](Input& i) { i.s.sampleIndex = 3; } },
    { "current hour", [](Input& i) { i.s.currentHour = 9; } },
    { "curve index", [](Input& i) { i.s.curveIndex = 1; } },
    { "altitude and azimuth",
        [](Input& i) {
            i.s.altitude = 1;
            i.s.azimuth = 2;
            i.s.sinAltitude = 0.5f;
            i.s.cosAzimuth = 0.5f;
        } },
    { "the day's derived hours",
        [](Input& i) {
            i.s.dayOfYear = 1;
            i.s.firstHour = 3;
            i.s.lastHour = 4;
        } },
    { "a sample past the last", [](Input& i) { i.s.sampleHour[i.s.lastSampleIndex + 1] = 99; } },
    { "the window's layout",
        [](Input& i) {
            i.s.screenWidth = 1;
            i.s.diagramWidth = 1;
            i.s.diagramHeight = 1;
            i.s.globeRadius = 1;
        } },
};

void ExpectFresh(const Canvas& c, const Input& in, const Input& drawn)
{
    const Fresh fresh(in);
    EXPECT_TRUE(c.canvas.Image() == fresh.image) << "the pixels";
    EXPECT_EQ(Bytes(drawn.s), fresh.state) << "the State record";
    EXPECT_EQ(std::make_pair(c.canvas.CurrentX, c.canvas.CurrentY), fresh.position) << "the position";
}

class KeptPicture : public ::testing::TestWithParam<Integer> { }; // the view

TEST_P(KeptPicture, TheSameInputsKeepThePixelsAndLeaveWhatAFullDrawingLeaves)
{
    Canvas c;
    Input in;
    in.s.diagramMode = GetParam();
    Input first = in;
    c.Draw(first);
    EXPECT_EQ(c.painted, 1);
    // The working values the first drawing left are what the second starts from, as in the window.
    Input second = first;
    c.Draw(second);
    EXPECT_EQ(c.painted, 1) << "nothing to repaint";
    ExpectFresh(c, first, second);
}

// Draws the start-up input in the view, then the input with one change, on the same canvas. The
// canvas shows what a fresh one draws, and it painted again exactly when that picture's pixels
// differ from the first one's. True when they differ.
bool ExpectAfterChange(Integer view, const Change& change)
{
    SCOPED_TRACE(change.what);
    Canvas c;
    Input in;
    in.s.diagramMode = view;
    Input base = in;
    c.Draw(base);
    const QImage before = c.canvas.Image();
    Input changed = in;
    change.apply(changed);
    Input drawn = changed;
    c.Draw(drawn);
    const bool differs = Fresh(changed).image != before;
    EXPECT_EQ(c.painted, differs ? 2 : 1);
    ExpectFresh(c, changed, drawn);
    return differs;
}

TEST_P(KeptPicture, AChangeOfAnInputPaintsAgainWhereverThePixelsChange)
{
    int painted = 0;
    for (const Change& change : inputs)
        painted += ExpectAfterChange(GetParam(), change);
    // Most inputs show in either view; the year view draws its own dates, not the day's.
    EXPECT_GT(painted, static_cast<int>(std::size(inputs)) / 2);
}

TEST_P(KeptPicture, OtherChangesKeepThePictureAndItIsStillTheFreshOne)
{
    for (const Change& change : others)
        EXPECT_FALSE(ExpectAfterChange(GetParam(), change)) << change.what;
}

INSTANTIATE_TEST_SUITE_P(Views, KeptPicture, ::testing::Values(Integer { 12 }, Integer { 1 }));

TEST(KeptPicture, DrawingOverThePictureOrResizingForgetsIt)
{
    const std::function<void(QtCanvas&)> overwrites[] = {
        [](QtCanvas& c) { c.Line(0, 0, 3000, 2000, Rgb(255, 0, 0)); },
        [](QtCanvas& c) { c.Cls(); },
        [](QtCanvas& c) { c.SetSize(7500, 5625, 2, 1.0); },
    };
    for (const auto& overwrite : overwrites) {
        Canvas c;
        Input in;
        Input first = in;
        c.Draw(first);
        overwrite(c.canvas);
        Input again = first;
        c.Draw(again);
        EXPECT_EQ(c.painted, 2);
        ExpectFresh(c, first, again);
    }
}

} // namespace
} // namespace orvanta
