// SPDX-License-Identifier: GPL-3.0-or-later
// The SVG canvas beside the Qt canvas: the same text metrics, the same positions after every
// operation, and each operation rendered on the pixels that the bitmap paints for it.
#include <gtest/gtest.h>

#include <QXmlStreamReader>
#include <functional>

#include "diagram/canvas/QtCanvas.h"
#include "diagram/canvas/SvgCanvas.h"
#include "state/Numeric.h"
#include "tests/support/SvgPixels.h"

namespace orvanta {
namespace {

constexpr QRgb background = qRgb(90, 140, 250); // a colour no operation below paints

// The same operations on a bitmap and on the SVG canvas, 7500 x 5625 twips at 15 twips per pixel.
struct Both {
    QtCanvas bitmap { Rgb(90, 140, 250), 15, 15 };
    SvgCanvas svg { Rgb(90, 140, 250), 15, 15, QSize(496, 371), 5625 };

    Both() { bitmap.SetSize(7500, 5625, 2); }

    void Draw(const std::function<void(Canvas&)>& operations)
    {
        operations(bitmap);
        operations(svg);
    }

    // The drawing's colour at the centre of each pixel: the rendered pixel in the middle of the
    // pixel's 5 x 5, which is solid for every shape that lies along the pixel rows and columns.
    QImage Centres() const
    {
        const QImage rendered
            = test::RenderSvg(svg.Document(), bitmap.Image().size(), test::svgScale, background);
        QImage centres(bitmap.Image().size(), QImage::Format_RGB32);
        for (int y = 0; y < centres.height(); ++y)
            for (int x = 0; x < centres.width(); ++x)
                centres.setPixel(x, y,
                    rendered.pixel(
                        x * test::svgScale + test::svgScale / 2, y * test::svgScale + test::svgScale / 2));
        return centres;
    }

    // Pixels where the centres differ from the bitmap.
    std::vector<QPoint> Differences() const
    {
        const QImage centres = Centres();
        const QImage image = bitmap.Image().convertToFormat(QImage::Format_RGB32);
        std::vector<QPoint> differ;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (!test::Near(centres.pixel(x, y), image.pixel(x, y)))
                    differ.emplace_back(x, y);
        return differ;
    }
};

std::string Listed(const std::vector<QPoint>& points)
{
    std::string text;
    for (std::size_t i = 0; i < points.size() && i < 10; ++i)
        text += std::to_string(points[i].x()) + "," + std::to_string(points[i].y()) + " ";
    return text;
}

TEST(SvgCanvas, TextMetricsAreTheQtCanvasOnes)
{
    const char* texts[] = { "N", "W", "Lat: 23.45\u00b0 S",
        "Lat: 65.00\u00b0 N        Day: Jan 1        Shadow: 9:00 h", "18:00", "" };
    for (const Integer twips : std::initializer_list<Integer> { 15, 12 })
        for (const Single points : { 8.0f, 10.0f, 12.0f }) {
            QtCanvas bitmap(Rgb(255, 255, 255), twips, twips);
            SvgCanvas svg(Rgb(255, 255, 255), twips, twips, QSize(100, 100), 1500);
            bitmap.FontSize = svg.FontSize = points;
            for (const char* text : texts) {
                SCOPED_TRACE(
                    ::testing::Message() << twips << " twips, " << points << " points, \"" << text << "\"");
                EXPECT_EQ(svg.TextWidth(text), bitmap.TextWidth(text));
                EXPECT_EQ(svg.TextHeight(text), bitmap.TextHeight(text));
            }
        }
}

TEST(SvgCanvas, EveryOperationLeavesThePositionWhereTheQtCanvasLeavesIt)
{
    const std::function<void(Canvas&)> operations[] = {
        [](Canvas& c) { c.Line(100, 200, 3000, 1700); },
        [](Canvas& c) { c.Line(100, 200, 3000, 1700, Rgb(1, 2, 3)); },
        [](Canvas& c) { c.LineTo(2500, 333.3f, Rgb(1, 2, 3)); },
        [](Canvas& c) { c.Box(700, 800, 300, 400, Rgb(1, 2, 3)); },
        [](Canvas& c) { c.FilledBox(700, 800, 300, 400, Rgb(1, 2, 3)); },
        [](Canvas& c) { c.Circle(1234.5f, 987, 300, std::nullopt, 0.5f); },
        [](Canvas& c) { c.PSet(77, 88); },
        [](Canvas& c) { c.Print("Jun 22"); },
        [](Canvas& c) { c.Print(); },
        [](Canvas& c) { c.Cls(); },
    };
    Both both;
    both.bitmap.FontSize = both.svg.FontSize = 8;
    for (std::size_t i = 0; i < std::size(operations); ++i) {
        both.bitmap.CurrentX = both.svg.CurrentX = 600;
        both.bitmap.CurrentY = both.svg.CurrentY = 1500;
        both.Draw(operations[i]);
        EXPECT_EQ(both.svg.CurrentX, both.bitmap.CurrentX) << "operation " << i;
        EXPECT_EQ(both.svg.CurrentY, both.bitmap.CurrentY) << "operation " << i;
    }
    EXPECT_EQ(both.svg.Height(), both.bitmap.Height());
}

// Shapes along the pixel rows and columns cover exactly the bitmap's pixels, in the order drawn:
// the background, horizontal and vertical lines of widths 1 and 3, a line whose ends lie in one
// pixel, points, box outlines (one too narrow to have an inside), a filled box, a flat ellipse.
TEST(SvgCanvas, RowAndColumnShapesCoverExactlyTheBitmapsPixels)
{
    Both both;
    both.Draw([](Canvas& c) {
        c.Line(50, 1000, 900, 1000);
        c.Line(-600, -600, 9000, 9000); // both gone with the Cls below
        c.Cls();
        c.FilledBox(1500, 1500, 3000, 2400, Rgb(128, 128, 128));
        c.Line(1000, 1800, 4000, 1800, Rgb(255, 255, 255)); // over the box
        c.Line(2250, 1000, 2250, 3000); // black, over both
        c.DrawWidth = 3;
        c.Line(4500, 300, 6000, 300, Rgb(80, 80, 80));
        c.Line(4500, 600, 4500, 1800, Rgb(80, 80, 80));
        c.Line(4995, 991, 5005, 1004, Rgb(80, 80, 80)); // both ends in pixel (333, 66)
        c.PSet(6000, 1500);
        c.DrawWidth = 1;
        c.PSet(6300, 1500);
        c.Box(4200, 2700, 4800, 3600, Rgb(20, 0, 0));
        c.Box(5400, 2700, 5430, 3600, Rgb(20, 0, 0));
        c.FillStyle = 0;
        c.FillColor = Rgb(255, 255, 0);
        c.Circle(3000, 4500, 1800, Rgb(0, 0, 0), 0.0f);
        c.FillStyle = 1;
    });
    const auto differ = both.Differences();
    EXPECT_TRUE(differ.empty()) << differ.size() << " pixels differ: " << Listed(differ);
    // Viewers draw nothing for an ellipse with a zero radius (Qt SVG draws its outline, others
    // do not), so the flat one must be written as something else.
    QXmlStreamReader reader(both.svg.Document());
    while (!reader.atEnd())
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == u"ellipse")
            ADD_FAILURE() << "an ellipse of radii "
                          << reader.attributes().value(QStringLiteral("rx")).toString().toStdString()
                          << " by "
                          << reader.attributes().value(QStringLiteral("ry")).toString().toStdString();
}

// Slanting lines, round caps of the wide pen and ellipses are smoothed by Qt SVG; their shapes lie
// within one pixel of the bitmap's.
TEST(SvgCanvas, SlantingLinesAndEllipsesLieWithinOnePixelOfTheBitmaps)
{
    Both both;
    both.Draw([](Canvas& c) {
        c.Line(300, 300, 6900, 1200, Rgb(160, 160, 160));
        c.Line(300, 1500, 1500, 5000);
        c.PSet(5000, 3000);
        c.LineTo(6500, 2000, Rgb(0, 0, 0));
        c.DrawWidth = 3;
        c.Line(3750, 3465, 2900, 4100, Rgb(80, 80, 80));
        c.DrawWidth = 1;
        c.DrawStyle = 6;
        c.FillStyle = 0;
        c.FillColor = Rgb(128, 128, 128);
        c.Circle(3750, 3465, 3150, std::nullopt, 0.17364818f); // the horizon disc
        c.FillColor = Rgb(255, 255, 0);
        c.Circle(3007, 2107, 30, Rgb(128, 128, 128)); // an hour mark, on the disc and off it
        c.Circle(1007, 607, 30, Rgb(128, 128, 128));
        c.DrawStyle = 0;
        c.FillStyle = 1;
        c.Circle(6000, 4000, 600, Rgb(0, 0, 0), 0.5f); // an outline only
    });
    const auto found = test::Disagreements(both.bitmap.Image(), both.svg.Document(), background);
    EXPECT_TRUE(found.empty()) << found.size() << " disagreements, the first:\n" << test::FirstOf(found);
}

// The ink of the text: top, bottom, left and right within one pixel of the bitmap's.
TEST(SvgCanvas, TextStandsWhereTheBitmapPrintsIt)
{
    for (const Single points : { 8.0f, 12.0f }) {
        SCOPED_TRACE(::testing::Message() << points << " points");
        Both both;
        both.Draw([&](Canvas& c) {
            c.FontSize = points;
            c.CurrentX = 600;
            c.CurrentY = 1500;
            c.Print("Lat: 23.45\u00b0 S        Day: Jun 22");
            c.CurrentX = 600;
            c.Print("Ng");
        });
        const QImage rendered
            = test::RenderSvg(both.svg.Document(), both.bitmap.Image().size(), 1, background);
        const auto ink = [](const QImage& image) {
            QRect box;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (image.pixel(x, y) != background)
                        box |= QRect(x, y, 1, 1);
            return box;
        };
        const QRect expected = ink(both.bitmap.Image().convertToFormat(QImage::Format_RGB32));
        const QRect actual = ink(rendered);
        ASSERT_FALSE(expected.isEmpty());
        EXPECT_NEAR(actual.left(), expected.left(), 1);
        EXPECT_NEAR(actual.right(), expected.right(), 1);
        EXPECT_NEAR(actual.top(), expected.top(), 1);
        EXPECT_NEAR(actual.bottom(), expected.bottom(), 1);
    }
}

} // namespace
} // namespace orvanta
