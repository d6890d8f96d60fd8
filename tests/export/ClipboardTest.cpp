// SPDX-License-Identifier: GPL-3.0-or-later
// The Copy menu: the coordinates text byte for byte, and what each command leaves on the clipboard.
#include "export/Clipboard.h"
#include "export/PictureData.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <algorithm>
#include <gtest/gtest.h>

#include "tests/support/SplitLines.h"

namespace orvanta {
namespace {

// Builds a small State by hand, turns it into the coordinates text and compares that with literal
// lines, then puts texts and pictures on the clipboard and reads them back. DayWith supplies the
// samples for both halves. The clipboard tests go through Qt's one application clipboard, which
// the fixture clears around each test, so a QGuiApplication must exist before they run. What a
// copy offers is judged by its exact list of formats, so a type left from an earlier copy fails
// the test.
constexpr const char* kDate = "Jun 22";
// The degree sign is written as its two UTF-8 bytes. A hex escape takes in every hex digit that
// follows it, so text beginning with one would have to go into a separate literal.
constexpr const char* kDeclination = "Solar declination = 23.45\xC2\xB0";

// Samples fill the arrays from index 0 in the order given, as hour, azimuth, altitude, and must
// fit the arrays of State.
State DayWith(Single latitude, std::initializer_list<std::array<Single, 3>> samples)
{
    State s;
    s.latitude = latitude;
    s.degreeSign = "\xC2\xB0";
    int i = 0;
    for (const auto& [hour, azimuth, altitude] : samples) {
        s.sampleHour[i] = hour;
        s.sampleAzimuth[i] = azimuth;
        s.sampleAltitude[i] = altitude;
        ++i;
    }
    // This is the last index, not a count: three samples give 2, and an empty list gives -1.
    s.lastSampleIndex = static_cast<Integer>(i - 1);
    return s;
}

using test::SplitLines;

// Comparing the text as one string also fixes the blank third line and the newline after the last
// sample.
TEST(CoordinatesText, WholeTextOfAShortDay)
{
    const State s = DayWith(-23.45f, { { 5.75f, 64.3f, -0.83f }, { 6, 90, 3.2f }, { 12, 180, 90 } });
    EXPECT_EQ(CoordinatesText(s, kDate, kDeclination),
        "Orvanta 2.0 - Sun Coordinates\n"
        "Latitude = 23.45 S.  Day = Jun 22.  Solar declination = 23.45\xC2\xB0\n"
        "\n"
        "Solar hour,Sun's Azimuth,Sun's Altitude\n"
        "5.75,64.3,-0.8\n"
        "6.00,90.0,3.2\n"
        "12.00,180.0,90.0\n");
}

struct LatitudeCase {
    Single latitude;
    const char* line;
};

class LatitudeLine : public ::testing::TestWithParam<LatitudeCase> { };

// The sign of the latitude becomes a letter, so -65 reads 65.00 S. Zero has no letter but keeps
// the blank, which gives "0.00 ." in the line.
TEST_P(LatitudeLine, HemisphereLetterAfterTheBlank)
{
    const State s = DayWith(GetParam().latitude, { { 12, 180, 50 } });
    const auto lines = SplitLines(CoordinatesText(s, kDate, kDeclination));
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[1], GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(CoordinatesText, LatitudeLine,
    ::testing::Values(
        LatitudeCase { -23.45f, "Latitude = 23.45 S.  Day = Jun 22.  Solar declination = 23.45\xC2\xB0" },
        LatitudeCase { 65, "Latitude = 65.00 N.  Day = Jun 22.  Solar declination = 23.45\xC2\xB0" },
        LatitudeCase { 0, "Latitude = 0.00 .  Day = Jun 22.  Solar declination = 23.45\xC2\xB0" },
        LatitudeCase { 0.05f, "Latitude = 0.05 N.  Day = Jun 22.  Solar declination = 23.45\xC2\xB0" },
        LatitudeCase { -65, "Latitude = 65.00 S.  Day = Jun 22.  Solar declination = 23.45\xC2\xB0" }));

// Four lines come before the samples, and indexes 0 to last give last + 1 more, hence last + 5
// lines: 29 for last = 24.
TEST(CoordinatesText, OneLinePerSampleAndEveryLineEnded)
{
    const std::pair<int, const char*> cases[] = { { 0, "0.00,0.0,-5.0" }, { 1, "1.00,10.0,-4.0" },
        { 12, "12.00,120.0,7.0" }, { 24, "24.00,240.0,19.0" } };
    for (const auto& [last, lastLine] : cases) {
        // The empty list leaves lastSampleIndex at -1, so it is set here before the loop fills the
        // samples.
        State s = DayWith(40, {});
        s.lastSampleIndex = static_cast<Integer>(last);
        for (int i = 0; i <= last; ++i) {
            s.sampleHour[i] = static_cast<Single>(i);
            s.sampleAzimuth[i] = static_cast<Single>(10 * i);
            s.sampleAltitude[i] = static_cast<Single>(i - 5);
        }
        const std::string text = CoordinatesText(s, "Dec 22", "Solar declination = -23.45\xC2\xB0");
        const auto lines = SplitLines(text);
        ASSERT_EQ(lines.size(), static_cast<std::size_t>(last + 5)) << "samples 0.." << last;
        EXPECT_EQ(text.find('\r'), std::string::npos);
        EXPECT_EQ(lines[2], "");
        EXPECT_EQ(lines[3], "Solar hour,Sun's Azimuth,Sun's Altitude");
        EXPECT_EQ(lines[4], "0.00,0.0,-5.0");
        EXPECT_EQ(lines.back(), lastLine);
    }
}

// Hours always with two decimals, angles with one, a negative value with its minus sign.
TEST(CoordinatesText, NumberPatterns)
{
    // 269.96 carries over into 270.0, and -0.26 rounds away from zero to -0.3.
    const State s = DayWith(10, { { 6, 90, -12.34f }, { 17.5f, 269.96f, -0.26f }, { 18.25f, 0, 0 } });
    const auto lines = SplitLines(CoordinatesText(s, kDate, kDeclination));
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[4], "6.00,90.0,-12.3");
    EXPECT_EQ(lines[5], "17.50,270.0,-0.3");
    EXPECT_EQ(lines[6], "18.25,0.0,0.0");
}

// The offscreen clipboard lives in this process, so what it offers can be read back directly.
class Clipboard : public ::testing::Test {
protected:
    // The clipboard outlives each test, so without this a test could read what the one before it
    // had copied.
    void SetUp() override { QGuiApplication::clipboard()->clear(); }
    void TearDown() override { QGuiApplication::clipboard()->clear(); }

    // The order of the formats counts too, since lists are compared element by element.
    static QStringList Formats() { return QGuiApplication::clipboard()->mimeData()->formats(); }

    // 200 x 100 device pixels at ratio 2, or 100 x 50 logical ones. The slanting line runs from
    // (0, 0) to (199, 99), so a shifted or scaled copy would not compare equal.
    static QImage Picture()
    {
        QImage image(200, 100, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        for (int x = 0; x < 200; ++x)
            image.setPixelColor(x, x / 2, Qt::blue);
        image.setDevicePixelRatio(2);
        return image;
    }
};

TEST_F(Clipboard, TextIsTheOnlyItemAndKeepsItsBytes)
{
    const std::string text = CoordinatesText(DayWith(-23.45f, { { 6, 90, 0 } }), kDate, kDeclination);
    CopyText(text);
    EXPECT_EQ(Formats(), QStringList { "text/plain" });
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), text);
}

TEST_F(Clipboard, PictureIsTheOnlyItemWithAllItsDevicePixels)
{
    const QImage picture = Picture();
    CopyImage(picture);
    EXPECT_EQ(Formats(), WrittenImageTypes());
    const QImage copied = QGuiApplication::clipboard()->image();
    EXPECT_EQ(copied.size(), QSize(200, 100));
    EXPECT_EQ(copied.devicePixelRatio(), 2.0);
    // Images of different pixel formats do not compare equal, so the copy is first brought to the
    // format of the original.
    EXPECT_EQ(copied.convertToFormat(picture.format()), picture);
}

TEST_F(Clipboard, EachCopyReplacesTheOther)
{
    CopyImage(Picture());
    CopyText("Orvanta 2.0 - Sun Coordinates\n");
    EXPECT_EQ(Formats(), QStringList { "text/plain" });
    EXPECT_TRUE(QGuiApplication::clipboard()->image().isNull());

    CopyImage(Picture());
    EXPECT_EQ(Formats(), WrittenImageTypes());
    EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
}

TEST_F(Clipboard, TextAndItsTableAreOneItemAndKeepTheirBytes)
{
    const State s = DayWith(-23.45f, { { 6, 90, 0 } });
    const std::string text = CoordinatesText(s, kDate, kDeclination);
    const std::string html = CoordinatesHtml(s, kDate, kDeclination);
    CopyText(text, html);
    // The outer parentheses keep the comma between the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(Formats(), (QStringList { "text/plain", "text/html" }));
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), text);
    EXPECT_EQ(QGuiApplication::clipboard()->mimeData()->data("text/html").toStdString(), html);
}

TEST_F(Clipboard, PictureAndItsDrawingAreOneItemAndThePictureIsAsAlone)
{
    CopyImage(Picture());
    // Held by value, so it stays valid as the reference after the next copy replaces the
    // clipboard's contents.
    const QImage alone = QGuiApplication::clipboard()->image();
    const QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"50\"/>";
    CopyImage(Picture(), svg);
    EXPECT_EQ(Formats(), QStringList { "image/svg+xml" } + WrittenImageTypes());
    const QImage copied = QGuiApplication::clipboard()->image();
    EXPECT_EQ(copied, alone);
    // Equality of images leaves the device pixel ratio out, so it needs its own check.
    EXPECT_EQ(copied.devicePixelRatio(), alone.devicePixelRatio());
    EXPECT_EQ(QGuiApplication::clipboard()->mimeData()->data("image/svg+xml"), svg);

    CopyText("Orvanta 2.0 - Sun Coordinates\n", "<p>Orvanta 2.0 - Sun Coordinates</p>");
    EXPECT_EQ(Formats(), (QStringList { "text/plain", "text/html" })) << "the text replaces both";
}

} // namespace
} // namespace orvanta
