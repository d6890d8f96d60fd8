// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt canvas: size and ratio, the pixel rules of each operation, text placement, sessions.
#include <gtest/gtest.h>

#include <set>

#include "diagram/canvas/QtCanvas.h"
#include "state/Numeric.h"

namespace orvanta {
namespace {

// Draws in twips on canvases held in memory, then reads their images back and compares colours,
// numbers of painted pixels and the current position with figures worked out from the twips. The
// parameterised tests share a fixture that gives each test a new canvas at one device pixel ratio;
// they reason in model pixels of 15 twips and bring in the ratio only when they read the image.
// The plain tests build their own canvases to compare twips, ratios and change notices. Settings
// such as FillStyle and CurrentX carry over from call to call, so the order of statements within a
// test matters.
const QRgb white = qRgb(255, 255, 255);

struct Canvas1 : ::testing::TestWithParam<qreal> {
    QtCanvas c { Rgb(255, 255, 255), 15, 15 };
    Canvas1() { c.SetSize(7500, 5625, 2, GetParam()); }
    // The ratio as a whole number, for pixel indices; the cast loses nothing because the suite
    // runs with whole ratios only.
    int r() const { return static_cast<int>(GetParam()); }

    // The colour of model pixel (x, y), checked to be the same over its ratio x ratio pixels.
    QRgb At(int x, int y) const
    {
        // A failed comparison is reported but does not stop the test, and the block's top left
        // pixel is returned either way.
        const QRgb first = c.Image().pixel(x * r(), y * r());
        for (int dy = 0; dy < r(); ++dy)
            for (int dx = 0; dx < r(); ++dx)
                EXPECT_EQ(c.Image().pixel(x * r() + dx, y * r() + dy), first)
                    << "model pixel " << x << ", " << y;
        return first;
    }

    // Counts device pixels, not model pixels, so expected counts are multiplied by r() * r(): one
    // model pixel counts 4 at ratio 2 and 9 at ratio 3.
    int CountNot(QRgb background) const
    {
        int n = 0;
        for (int y = 0; y < c.Image().height(); ++y)
            for (int x = 0; x < c.Image().width(); ++x)
                n += c.Image().pixel(x, y) != background;
        return n;
    }

    // The exact set of colours shows that nothing was blended: an antialiased edge would add
    // shades between the ink and the background.
    std::set<QRgb> Colours() const
    {
        std::set<QRgb> colours;
        for (int y = 0; y < c.Image().height(); ++y)
            for (int x = 0; x < c.Image().width(); ++x)
                colours.insert(c.Image().pixel(x, y));
        return colours;
    }
};

// Names the instances in words because GoogleTest allows only letters, digits and underscores in a
// parameter name, which rules out "1.0".
INSTANTIATE_TEST_SUITE_P(Ratio, Canvas1, ::testing::Values(1.0, 2.0, 3.0), [](const auto& ratio) {
    return ratio.param == 1 ? "One" : ratio.param == 2 ? "Two" : "Three";
});

TEST_P(Canvas1, ImageIsTheInnerAreaAtTheRatio)
{
    // 7500 twips / 15 = 500 pixels, less 2 at either side = 496; 5625 / 15 = 375, less 4 = 371.
    EXPECT_EQ(c.Image().width(), 496 * r());
    EXPECT_EQ(c.Image().height(), 371 * r());
    EXPECT_EQ(c.Image().devicePixelRatio(), GetParam());
    EXPECT_EQ(c.InnerWidthPixels(), 496);
    EXPECT_EQ(c.InnerHeightPixels(), 371);
    EXPECT_EQ(c.Height(), 5625);
    EXPECT_EQ(c.Width(), 7500);
    EXPECT_EQ(Colours(), std::set<QRgb> { white });
}

TEST_P(Canvas1, ClsFillsWithTheBackgroundAndResetsThePosition)
{
    QtCanvas face(Rgb(240, 240, 240), 15, 15);
    face.SetSize(2655, 4035, 2, GetParam());
    // Gives Cls something to wipe and moves the position off 0, 0; without it the checks below
    // would pass even if Cls did nothing to either.
    face.Line(0, 0, 1000, 1000);
    face.Cls();
    EXPECT_EQ(face.CurrentX, 0);
    EXPECT_EQ(face.CurrentY, 0);
    // The line's start, its end (1000 / 15 = 66.7, so pixel 66) and the last pixel of the image.
    for (const QPoint p : { QPoint(0, 0), QPoint(66 * r(), 66 * r()),
             QPoint(face.Image().width() - 1, face.Image().height() - 1) })
        EXPECT_EQ(face.Image().pixel(p), qRgb(240, 240, 240));
    EXPECT_EQ(face.Image().width(), (177 - 4) * r());
}

struct Segment {
    int x1, y1, x2, y2; // model pixels
};

TEST_P(Canvas1, LineCoversThePixelsOfBothEndPointsInExactColour)
{
    // Both directions of horizontal, vertical, shallow, steep and diagonal lines, and last a line
    // whose two ends are the same pixel.
    const Segment segments[] = { { 10, 10, 40, 10 }, { 40, 20, 10, 20 }, { 50, 5, 50, 45 }, { 60, 45, 60, 5 },
        { 70, 5, 110, 25 }, { 110, 45, 70, 30 }, { 120, 5, 130, 45 }, { 140, 45, 150, 5 },
        { 160, 5, 200, 45 }, { 200, 50, 160, 90 }, { 10, 60, 13, 61 }, { 20, 60, 20, 60 } };
    for (const int width : { 1, 3 }) {
        for (const Segment& g : segments) {
            SCOPED_TRACE(::testing::Message()
                << "width " << width << ", " << g.x1 << "," << g.y1 << " to " << g.x2 << "," << g.y2);
            // Each case starts from a blank image, or the colours and counts below would include
            // the segments before it.
            c.Cls();
            c.DrawWidth = static_cast<Integer>(width);
            // In the middle of each pixel's twips: the pixel is what counts, not the twip.
            c.Line(g.x1 * 15 + 7.5f, g.y1 * 15 + 3, g.x2 * 15 + 14, g.y2 * 15, Rgb(200, 0, 100));
            EXPECT_EQ(At(g.x1, g.y1), qRgb(200, 0, 100));
            EXPECT_EQ(At(g.x2, g.y2), qRgb(200, 0, 100));
            EXPECT_EQ(Colours(), (std::set<QRgb> { white, qRgb(200, 0, 100) }));
            EXPECT_EQ(c.CurrentX, g.x2 * 15 + 14);
            EXPECT_EQ(c.CurrentY, g.y2 * 15);
            if (g.y1 == g.y2) { // a band exactly width pixels high, width/2 beyond each end
                // From 10 to 40 with width 3: (31 + 2) * 3 = 99 model pixels; with width 1, 31.
                // The one-pixel segment gives 1, and 3 * 3 = 9 with the wide pen. The halving is
                // integer division, so width 1 adds nothing at the ends.
                const int n = (std::abs(g.x2 - g.x1) + 1 + 2 * (width / 2)) * width;
                EXPECT_EQ(CountNot(white), n * r() * r());
            }
        }
    }
    c.DrawWidth = 1;
}

TEST_P(Canvas1, PSetPaintsOnePixelInForeColor)
{
    // 1514.9 / 15 is 100.99, which must still fall in pixel 100: positions are cut down to a
    // pixel, not rounded.
    c.PSet(100 * 15 + 14.9f, 50 * 15);
    EXPECT_EQ(At(100, 50), qRgb(0, 0, 0));
    EXPECT_EQ(CountNot(white), r() * r());
    EXPECT_EQ(c.CurrentX, 100 * 15 + 14.9f);
}

TEST_P(Canvas1, BoxesIncludeBothCorners)
{
    c.FilledBox(30 * 15, 40 * 15, 34 * 15, 20 * 15, Rgb(255, 255, 255)); // white on white: nothing
    c.Box(30 * 15, 40 * 15, 34 * 15, 20 * 15, Rgb(20, 0, 0));
    // Columns 30 to 34 and rows 20 to 40: two rows of 5 and, between them, two columns of 19, 48
    // in all. The corners are given bottom first, so their order must not matter.
    EXPECT_EQ(CountNot(white), (5 * 2 + 19 * 2) * r() * r());
    EXPECT_EQ(At(30, 40), qRgb(20, 0, 0));
    EXPECT_EQ(At(34, 20), qRgb(20, 0, 0));
    EXPECT_EQ(At(32, 30), white);
    c.FilledBox(100 * 15, 100 * 15, 104 * 15, 110 * 15, Rgb(1, 2, 3));
    // The second box adds 5 columns by 11 rows, 55, to the 48 of the outline.
    EXPECT_EQ(CountNot(white), (5 * 2 + 19 * 2 + 5 * 11) * r() * r());
}

TEST_P(Canvas1, HourMarkIsARoundFiveByFiveDisc)
{
    c.FillStyle = 0;
    c.DrawStyle = 6;
    c.FillColor = Rgb(255, 255, 0);
    // A radius of 30 twips is 2 pixels round pixel (100, 60), so the disc spans columns 98 to 102
    // and rows 58 to 62.
    c.Circle(100 * 15 + 7, 60 * 15 + 7, 30, Rgb(128, 128, 128));
    const char* expected[] = { ".ooo.", "oYYYo", "oYYYo", "oYYYo", ".ooo." };
    for (int dy = 0; dy < 5; ++dy)
        for (int dx = 0; dx < 5; ++dx) {
            const char want = expected[dy][dx];
            const QRgb colour = want == '.' ? white : want == 'o' ? qRgb(128, 128, 128) : qRgb(255, 255, 0);
            EXPECT_EQ(At(98 + dx, 58 + dy), colour) << dx << ", " << dy;
        }
    // 25 pixels less the 4 corners; this also catches paint outside the square compared above.
    EXPECT_EQ(CountNot(white), 21 * r() * r());
    EXPECT_EQ(c.CurrentX, 100 * 15 + 7);
}

TEST_P(Canvas1, FlatEllipseIsAHorizontalLineAndATiltedOneKeepsItsRim)
{
    c.FillStyle = 0;
    c.FillColor = Rgb(128, 128, 128);
    // 3150 / 15 = 210 pixels either side of column 250, so the row runs from 40 to 460. With
    // aspect 0 it is all outline, in the default black because no colour is passed.
    c.Circle(3750, 3465, 3150, std::nullopt, 0.0f);
    EXPECT_EQ(CountNot(white), (2 * 210 + 1) * r() * r());
    EXPECT_EQ(At(40, 231), qRgb(0, 0, 0));
    EXPECT_EQ(At(460, 231), qRgb(0, 0, 0));
    c.Cls();
    // The fill settings outlast Cls, so this ellipse is filled as well. Its half height is 210 *
    // 0.1736 = 36.5 pixels.
    c.Circle(3750, 3465, 3150, std::nullopt, 0.17364818f);
    EXPECT_EQ(At(40, 231), qRgb(0, 0, 0)); // left and right ends of the rim
    EXPECT_EQ(At(460, 231), qRgb(0, 0, 0));
    EXPECT_EQ(At(39, 231), white);
    EXPECT_EQ(At(461, 231), white);
    EXPECT_EQ(At(250, 231 - 36), qRgb(0, 0, 0)); // top and bottom: 36.5 pixels from the centre
    EXPECT_EQ(At(250, 231 + 36), qRgb(0, 0, 0));
    EXPECT_EQ(At(250, 231 - 37), white);
    EXPECT_EQ(At(250, 231 - 35), qRgb(128, 128, 128));
    EXPECT_EQ(Colours(), (std::set<QRgb> { white, qRgb(0, 0, 0), qRgb(128, 128, 128) }));
}

// The rows of model pixels that hold ink (anything but white) within a column range.
std::pair<int, int> InkRows(const QImage& image, int ratio)
{
    // Both stay -1 when the image holds no ink. Rows are scanned downwards, so the first hit fixes
    // the top and the last one the bottom.
    int top = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != white) {
                if (top < 0)
                    top = y / ratio;
                bottom = y / ratio;
            }
    return { top, bottom };
}

TEST_P(Canvas1, PrintPutsTheTopOfTheTextAtCurrentYThenMovesALineDown)
{
    c.FontSize = 8;
    // Measured after FontSize is set, because the measure depends on the size at the time of the
    // call.
    const Single height = c.TextHeight("Ng");
    EXPECT_EQ(std::fmod(height, 15.0f), 0); // whole pixels
    EXPECT_GE(height, 11 * 15); // a 10.7-pixel font
    EXPECT_LE(height, 14 * 15);
    c.CurrentX = 600;
    c.CurrentY = 1500;
    c.Print("Ng");
    EXPECT_EQ(c.CurrentX, 0);
    EXPECT_EQ(c.CurrentY, 1500 + height);
    const auto [top, bottom] = InkRows(c.Image(), r());
    EXPECT_GE(top, 100);
    EXPECT_LE(top, 100 + 3); // the capital's top, just under the line's top
    EXPECT_LT(bottom, 100 + height / 15);
    EXPECT_GT(bottom, 100 + 8); // the descender of g
    // Ink of the program's ForeColor, black, is there (the edges may be antialiased).
    EXPECT_TRUE(Colours().count(qRgb(0, 0, 0)));
}

TEST_P(Canvas1, EmptyPrintMovesExactlyOneLine)
{
    c.CurrentY = 1500;
    c.Print();
    // Set after the empty Print, which puts CurrentX back to 0 as any Print does.
    c.CurrentX = 600;
    c.Print("Lat: 23.45\u00b0 S");
    // QImage shares its pixels until one side is written, so this copy keeps the first picture
    // while the canvas draws the second.
    const QImage afterEmpty = c.Image();
    c.Cls();
    c.CurrentY = 1500 + c.TextHeight("");
    c.CurrentX = 600;
    c.Print("Lat: 23.45\u00b0 S");
    EXPECT_TRUE(afterEmpty == c.Image());
    // Two blank images would be equal too; this makes sure that text was printed.
    EXPECT_NE(InkRows(afterEmpty, r()).first, -1);
}

TEST(QtCanvas, FontPixelSizeFollowsTheTwipsRatioNotTheRatioOfTheImage)
{
    // 12 points at 15 twips per pixel and 8 points at 10 are both 16 pixels.
    QtCanvas a(Rgb(255, 255, 255), 15, 15), b(Rgb(255, 255, 255), 10, 10), d(Rgb(255, 255, 255), 15, 15);
    a.FontSize = 12;
    b.FontSize = 8;
    d.FontSize = 12;
    d.SetSize(7500, 5625, 2, 2.0);
    const char* text = "Lat: 23.45\u00b0 S        Day: Jun 22";
    // Dividing by each canvas's twips per pixel turns the measures into pixels, where the two must
    // agree.
    EXPECT_EQ(a.TextWidth(text) / 15, b.TextWidth(text) / 10);
    EXPECT_EQ(a.TextHeight(text) / 15, b.TextHeight(text) / 10);
    EXPECT_EQ(a.TextWidth(text), d.TextWidth(text));
    a.FontSize = 8;
    EXPECT_LT(a.TextWidth(text), d.TextWidth(text)); // the size is read at every call
}

TEST(QtCanvas, ChangedRunsOncePerSessionAndAfterEachLooseOperation)
{
    QtCanvas c(Rgb(255, 255, 255), 15, 15);
    int changes = 0;
    // Set before SetSize so that the notice for sizing is counted as well.
    c.SetChangedHandler([&] { ++changes; });
    c.SetSize(1500, 1500, 2);
    EXPECT_EQ(changes, 1);
    c.Line(0, 0, 300, 300);
    c.PSet(600, 600);
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(c.Image().pixel(20, 20), qRgb(0, 0, 0));
    {
        QtCanvas::Session outer(c);
        c.Cls();
        {
            QtCanvas::Session inner(c);
            c.Line(0, 300, 300, 300);
        }
        c.Print("N");
        // Neither the drawing nor the end of the inner session has told of a change; only the end
        // of the outermost does.
        EXPECT_EQ(changes, 3);
    }
    EXPECT_EQ(changes, 4);
    EXPECT_EQ(c.Image().pixel(10, 20), qRgb(0, 0, 0));
    EXPECT_EQ(c.Image().pixel(15, 15), qRgb(255, 255, 255)); // the first line is gone
}

// Qt's painters paint at no device pixel ratio below 1, so a smaller ratio must not shrink the image
// under them: the canvas draws the whole picture in model pixels, as at ratio 1.
TEST(QtCanvas, BelowRatioOneDrawsTheWholePictureAsAtOne)
{
    const auto draw = [](QtCanvas& c) {
        QtCanvas::Session session(c);
        c.Cls();
        c.Line(0, 0, 7425, 5550, Rgb(255, 0, 0)); // corner to corner of the inner area
        // Painted after the red line, which ends in the same pixel, so blue must be what remains:
        // 7425 / 15 = 495 and 5550 / 15 = 370.
        c.FilledBox(7425, 5550, 7425, 5550, Rgb(0, 0, 255)); // its last model pixel
        c.Circle(3750, 2800, 2400, Rgb(0, 128, 0), 0.4f);
        c.CurrentX = 6000;
        c.CurrentY = 5100;
        c.Print("Jun 22");
    };
    QtCanvas one(Rgb(255, 255, 255), 15, 15);
    one.SetSize(7500, 5625, 2, 1.0);
    draw(one);
    for (const qreal ratio : { 0.5, 0.75, 0.99 }) {
        QtCanvas below(Rgb(255, 255, 255), 15, 15);
        below.SetSize(7500, 5625, 2, ratio);
        draw(below);
        EXPECT_EQ(below.Image().size(), QSize(496, 371)) << "ratio " << ratio;
        EXPECT_EQ(below.Image().devicePixelRatio(), 1.0) << "ratio " << ratio;
        EXPECT_EQ(below.Image().pixel(495, 370), qRgb(0, 0, 255)) << "ratio " << ratio;
        EXPECT_TRUE(below.Image() == one.Image()) << "ratio " << ratio;
    }
}

TEST(QtCanvas, DrawsNothingBeforeItHasASize)
{
    QtCanvas c(Rgb(255, 255, 255), 15, 15);
    c.Line(0, 0, 300, 300);
    c.Print("N");
    EXPECT_TRUE(c.Image().isNull());
    // The position moves and text is measured even without an image: Line leaves CurrentY at 300
    // and Print adds one line.
    EXPECT_EQ(c.CurrentY, 300 + c.TextHeight("N"));
}

} // namespace
} // namespace orvanta
