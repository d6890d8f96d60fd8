// SPDX-License-Identifier: GPL-3.0-or-later
// The diagram as an SVG drawing: a well-formed document of the picture's size, which renders as
// the bitmap does.
#include <gtest/gtest.h>

#include <QXmlStreamReader>
#include <functional>

#include "DiagramFixture.h"
#include "diagram/DiagramSvg.h"
#include "diagram/DrawDiagram.h"
#include "diagram/canvas/QtCanvas.h"
#include "tests/support/SvgPixels.h"

namespace orvanta {
namespace {

// The root element's attributes, read back with an XML parser that must meet no error.
QXmlStreamAttributes RootOf(const QByteArray& svg)
{
    QXmlStreamReader reader(svg);
    QXmlStreamAttributes root;
    int elements = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && elements++ == 0) {
            EXPECT_EQ(reader.name(), u"svg");
            EXPECT_EQ(reader.namespaceUri(), u"http://www.w3.org/2000/svg");
            root = reader.attributes();
        }
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString() << " at line "
                                    << reader.lineNumber();
    EXPECT_GT(elements, 100) << "the shapes of a whole diagram";
    return root;
}

TEST(DiagramSvg, WellFormedWithThePicturesSizeInPixels)
{
    const struct {
        int zoom;
        qreal ratio;
        QSize pixels; // the inner area: the outer size less a 2-pixel border on each side
    } cases[] = { { 1, 1.0, { 496, 371 } }, { 3, 1.0, { 776, 553 } }, { 1, 2.0, { 496, 371 } } };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "zoom " << c.zoom << ", ratio " << c.ratio);
        State s = test::StartUpState();
        test::SetZoom(s, c.zoom);
        QtCanvas picture(Rgb(255, 255, 255), 15, 15);
        picture.SetSize(s.diagramWidth, s.diagramHeight, 2, c.ratio);
        const QXmlStreamAttributes root
            = RootOf(DiagramSvg(s, picture.Format(), test::startLatitudeText, test::startDateText));
        const QString w = QString::number(c.pixels.width()), h = QString::number(c.pixels.height());
        EXPECT_EQ(root.value(QStringLiteral("width")), w);
        EXPECT_EQ(root.value(QStringLiteral("height")), h);
        EXPECT_EQ(root.value(QStringLiteral("viewBox")), QStringLiteral("0 0 %1 %2").arg(w, h));
    }
}

// Two views drawn on the bitmap and as a drawing. The background is a colour the diagram never
// paints, so that the white of the diameters and of the stick is told from it.
struct SvgBesideBitmap : ::testing::TestWithParam<const char*> {
    static constexpr QRgb background = qRgb(90, 140, 250);
    State s = test::StartUpState();
    QtCanvas picture { Rgb(90, 140, 250), 15, 15 };

    SvgBesideBitmap()
    {
        if (std::string_view(GetParam()) == "Shadow") {
            s.diagramMode = 1;
            s.shadowOn = 1;
            s.shadowHour = 15; // the shadow runs across the disc's near half
        }
        picture.FontSize = 8;
        picture.SetSize(s.diagramWidth, s.diagramHeight, 2);
    }

    QByteArray DrawBoth()
    {
        State copy = s;
        DrawDiagram(copy, picture, test::startLatitudeText, test::startDateText);
        return DiagramSvg(s, picture.Format(), test::startLatitudeText, test::startDateText);
    }
};

INSTANTIATE_TEST_SUITE_P(Views, SvgBesideBitmap, ::testing::Values("YearView", "Shadow"),
    [](const auto& view) { return std::string(view.param); });

TEST_P(SvgBesideBitmap, ShapesLieWithinOnePixelOfTheBitmapsInTheirColours)
{
    const QByteArray svg = DrawBoth();
    const auto found = test::Disagreements(picture.Image(), svg, background);
    EXPECT_TRUE(found.empty()) << found.size() << " disagreements, the first:\n" << test::FirstOf(found);
}

// The n-th element of that name (from 0) edited; edit returns false to leave it out.
QByteArray EditedElement(
    const QByteArray& svg, QStringView name, int n, const std::function<bool(QXmlStreamAttributes&)>& edit)
{
    int seen = 0;
    return test::Rewritten(svg, [&](QStringView element, QXmlStreamAttributes& attributes) {
        return element != name || seen++ != n || edit(attributes);
    });
}

void Set(QXmlStreamAttributes& attributes, const QString& name, const QString& value)
{
    for (QXmlStreamAttribute& a : attributes)
        if (a.name() == name)
            a = QXmlStreamAttribute(name, value);
}

// The comparison sees a wrong drawing: the last hour mark (the last ellipse, drawn over all
// else) moved two pixels or filled white, or the north-south diameter (the first line) left out.
TEST_P(SvgBesideBitmap, ComparisonSeesAShiftedAMiscolouredAndAMissingShape)
{
    const QByteArray svg = DrawBoth();
    const int lastMark = static_cast<int>(svg.count("<ellipse")) - 1;
    ASSERT_GT(lastMark, 1);
    const QByteArray shifted = EditedElement(svg, u"ellipse", lastMark, [](QXmlStreamAttributes& a) {
        Set(a, QStringLiteral("cx"), QString::number(a.value(QStringLiteral("cx")).toDouble() + 2));
        return true;
    });
    const QByteArray miscoloured = EditedElement(svg, u"ellipse", lastMark, [](QXmlStreamAttributes& a) {
        Set(a, QStringLiteral("fill"), QStringLiteral("#ffffff"));
        return true;
    });
    const QByteArray missing = EditedElement(svg, u"line", 0, [](QXmlStreamAttributes&) { return false; });
    for (const auto& [what, drawing] :
        { std::pair { "shifted", shifted }, { "miscoloured", miscoloured }, { "missing", missing } }) {
        ASSERT_NE(drawing, svg) << what;
        EXPECT_FALSE(test::Disagreements(picture.Image(), drawing, background).empty()) << what;
    }
}

} // namespace
} // namespace orvanta
