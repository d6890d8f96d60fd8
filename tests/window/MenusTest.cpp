// SPDX-License-Identifier: GPL-3.0-or-later
// The Copy and Exit commands of the menu bar, on the window as it stands, and the bar's arrow for
// the entries a narrow window has no room for.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include "diagram/DiagramSvg.h"
#include "export/Clipboard.h"
#include "solar/Solar.h"
#include "state/Format.h"
#include "texts/Texts.h"
#include "window/Form1.h"
#include "window/controls/PictureBox.h"
#include "window/controls/ScrollBar.h"

namespace orvanta {
namespace {

class Menus : public ::testing::Test {
protected:
    Form1 form { Screen { 1024, 768, 96, 96 } };
};

TEST_F(Menus, ThePictureIsTheDiagramsInnerAreaAtItsZoom)
{
    const struct {
        Integer zoom;
        QSize pixels; // the outer size in pixels less a 2-pixel border on each side
    } cases[] = { { 1, { 496, 371 } }, { 3, { 776, 553 } }, { 1, { 496, 371 } } };
    for (const auto& c : cases) {
        form.HScroll7->SetValue(c.zoom);
        form.CopPic->trigger();
        const QImage copied = QApplication::clipboard()->image();
        EXPECT_EQ(copied.size(), c.pixels) << "zoom " << c.zoom;
        EXPECT_EQ(copied.pixelColor(0, 0), QColor(255, 255, 255)) << "the white background";
        EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32),
            form.Picture1->Canvas().Image().convertToFormat(QImage::Format_RGB32))
            << "what the last drawing painted";
    }
}

TEST_F(Menus, TheCoordinatesAreThoseOfTheSelectedDateAfterTheYearView)
{
    form.HScroll5->SetValue(10);
    form.Command2->click();
    ASSERT_EQ(form.state.diagramMode, 12);
    form.CopTab->trigger();
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->formats(), (QStringList { "text/plain", "text/html" }));
    const std::string text = data->text().toStdString();
    EXPECT_EQ(text, CoordinatesText(form.state, "Jun 10", Caption(*form.Label10)));
    // The samples of June 10 computed afresh, not those of December 22 that the year view drew last.
    State june10 = form.state;
    june10.month = 6;
    june10.day = 10;
    DayHours(june10);
    EXPECT_NE(text.find(".  Day = Jun 10.  " + DeclinationText(june10) + "\n"), std::string::npos) << text;
    std::string sunrise = "Altitude\n";
    sunrise.append(FormatPattern(june10.sampleHour[0], "0.00")).append(",");
    sunrise.append(FormatPattern(june10.sampleAzimuth[0], "0.0")).append(",");
    sunrise.append(FormatPattern(june10.sampleAltitude[0], "0.0")).append("\n");
    EXPECT_NE(text.find(sunrise), std::string::npos) << text;
}

// The drawing beside the bitmap is drawn from a copy of the State: the working values that a
// drawing writes keep what they held, and so does the picture on the screen.
TEST_F(Menus, ThePictureCopyAddsTheDrawingOfThePicturesSizeAndChangesNothing)
{
    const struct {
        Integer zoom;
        bool shadow;
        QSize pixels;
    } cases[] = { { 1, false, { 496, 371 } }, { 3, true, { 776, 553 } } };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "zoom " << c.zoom << (c.shadow ? ", shadow" : ", year view"));
        form.HScroll7->SetValue(c.zoom);
        form.Check3->setChecked(c.shadow);
        ASSERT_EQ(form.state.diagramMode, c.shadow ? 1 : 12);
        form.state.penColour = -1;
        form.state.angle = -1;
        const State before = form.state;
        const QImage picture = form.Picture1->Canvas().Image();

        form.CopPic->trigger();
        const QMimeData* data = QApplication::clipboard()->mimeData();
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->formats().mid(0, 2), (QStringList { "image/svg+xml", "image/png" }));
        QXmlStreamReader svg(data->data("image/svg+xml"));
        ASSERT_TRUE(svg.readNextStartElement());
        EXPECT_EQ(svg.name(), u"svg");
        EXPECT_EQ(svg.attributes().value(QStringLiteral("width")), QString::number(c.pixels.width()));
        EXPECT_EQ(svg.attributes().value(QStringLiteral("height")), QString::number(c.pixels.height()));

        EXPECT_TRUE(form.Picture1->Canvas().Image() == picture);
        const State& after = form.state;
        EXPECT_EQ(after.penColour, -1);
        EXPECT_EQ(after.angle, -1);
        EXPECT_EQ(after.palette, before.palette);
        EXPECT_EQ(after.sampleIndex, before.sampleIndex);
        EXPECT_EQ(after.currentHour, before.currentHour);
        EXPECT_EQ(after.curveIndex, before.curveIndex);
        EXPECT_EQ(after.month, before.month);
        EXPECT_EQ(after.day, before.day);
        EXPECT_EQ(after.lastSampleIndex, before.lastSampleIndex);
        EXPECT_EQ(after.sampleHour, before.sampleHour);
        EXPECT_EQ(after.sampleAzimuth, before.sampleAzimuth);
        EXPECT_EQ(after.sampleAltitude, before.sampleAltitude);
    }
}

// The drawing is written when a program asks for it, after the copy: it is still the drawing of
// the picture as it was copied, byte for byte, whatever the window has drawn since.
TEST_F(Menus, ThePictureCopysDrawingAskedForLaterIsThatOfTheCopiedPicture)
{
    form.HScroll7->SetValue(2);
    const QByteArray expected = DiagramSvg(
        form.state, form.Picture1->Canvas().Format(), Caption(*form.Label1), Caption(*form.Label4));
    const QImage picture = form.Picture1->Canvas().Image().copy();
    form.CopPic->trigger();
    form.HScroll2->SetValue(static_cast<Integer>(form.HScroll2->Value() + 7)); // another view
    form.HScroll4->SetValue(static_cast<Integer>(form.HScroll4->Value() == 1 ? 2 : 1)); // another month
    form.HScroll7->SetValue(4);
    ASSERT_NE(form.Picture1->Canvas().Image(), picture);
    const QMimeData* data = QApplication::clipboard()->mimeData();
    EXPECT_EQ(data->data(QStringLiteral("image/svg+xml")), expected);
    EXPECT_EQ(qvariant_cast<QImage>(data->imageData()), picture);
}

TEST_F(Menus, ExitClosesTheWindowInEveryView)
{
    for (const bool shadow : { false, true }) {
        Form1 window { Screen { 1024, 768, 96, 96 } };
        window.show();
        if (shadow)
            window.Check3->setChecked(true);
        ASSERT_EQ(window.state.diagramMode, shadow ? 1 : 12);
        window.Sair->trigger();
        EXPECT_FALSE(window.isVisible()) << (shadow ? "in shadow mode" : "in the year view");
    }
}

// Made narrower than its menu bar's entries, the window shows those that fit and an arrow that
// offers the rest; at its own width it needs no arrow.
TEST_F(Menus, ANarrowWindowShowsAnArrowForTheEntriesThatDoNotFit)
{
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const QMenuBar& bar = *form.menuBar();
    const auto* arrow = bar.findChild<QToolButton*>();
    ASSERT_NE(arrow, nullptr);
    EXPECT_FALSE(arrow->isVisible()) << "every entry fits";

    const int entries = bar.actionGeometry(form.Sair).right(); // Exit is the last
    form.resize(entries / 2, form.height());
    ASSERT_TRUE(QTest::qWaitFor([&] { return arrow->isVisible(); }))
        << "no arrow at " << form.width() << " pixels";
    ASSERT_NE(arrow->menu(), nullptr);
    EXPECT_TRUE(arrow->menu()->actions().contains(form.Sair)) << "Exit is offered by the arrow";
    EXPECT_LE(arrow->geometry().right(), bar.width()) << "the arrow lies on the bar";
    // The arrow is drawn: the style's picture, not a blank button.
    const QImage picture = arrow->icon().pixmap(arrow->iconSize()).toImage();
    ASSERT_FALSE(picture.isNull());
    bool drawn = false;
    for (int y = 0; y < picture.height() && !drawn; ++y)
        for (int x = 0; x < picture.width() && !drawn; ++x)
            drawn = qAlpha(picture.pixel(x, y)) > 0;
    EXPECT_TRUE(drawn);
}

} // namespace
} // namespace orvanta
