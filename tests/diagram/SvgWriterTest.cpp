// SPDX-License-Identifier: GPL-3.0-or-later
// The SVG written straight into bytes is the document QXmlStreamWriter writes: numbers as
// QString::number(v, 'g', 7), text and attributes escaped as it escapes them, and whole documents
// of 500 random diagrams unchanged when read and written again with QXmlStreamWriter.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cmath>
#include <random>
#include <string>

#include "DiagramFixture.h"
#include "diagram/DiagramSvg.h"
#include "diagram/canvas/QtCanvas.h"
#include "diagram/canvas/SvgWriter.h"

namespace orvanta {
namespace {

// AppendNumber adds to the end of a string, so it is given an empty one and the result is the
// number's text alone, ready to compare with QtNumber.
std::string Number(double v)
{
    std::string out;
    AppendNumber(out, v);
    return out;
}

// This form has seven significant digits and turns to an exponent below 0.0001 and from 1e7 up:
// 12345678 becomes 1.234568e+07 and 0.00001 becomes 1e-05.
std::string QtNumber(double v) { return QString::number(v, 'g', 7).toStdString(); }

TEST(SvgWriter, NumbersAsQtWritesThem)
{
    // Several values sit at the edges of the format: 9999999 still fits in seven digits, while
    // 9999999.5 rounds up to 1e+07 and so changes form.
    const double table[] = { 0, 1, -1, 0.5, 250.5, -3.5, 496, 16777216.5, -16777216, 1e7, 9999999, 12345678,
        0.0001, 0.00001, 1.0 / 3, 2.0 / 15, 3150.0 / 15 * 0.17364817766693, 36.466117, 1e-300, 1e300,
        123.4567, 0.1 + 0.2, 999999.95, 9999999.5, -0.0 };
    for (const double v : table)
        EXPECT_EQ(Number(v), QtNumber(v)) << v;
    std::mt19937_64 rng(5);
    std::uniform_real_distribution<double> mantissa(-10, 10);
    std::uniform_int_distribution<int> exponent(-12, 12);
    std::uniform_int_distribution<int> pixel(-40000, 40000);
    for (int i = 0; i < 100000; ++i) {
        // Even rounds spread over many magnitudes, up to about 1e13. Odd rounds stay near pixel
        // coordinates, a whole number plus 0, 0.5 or 1: round 1 adds 0.5, round 3 adds 0 and round
        // 5 adds 1.
        const double v
            = i % 2 == 0 ? mantissa(rng) * std::pow(10.0, exponent(rng)) : pixel(rng) + 0.5 * (i % 3);
        ASSERT_EQ(Number(v), QtNumber(v)) << v;
    }
}

// What QXmlStreamWriter makes of a text, as character data and as an attribute value.
std::string QtEscaped(const std::string& utf8, bool attribute)
{
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.writeStartElement(QStringLiteral("e"));
    // The size is passed explicitly so that a nul inside the text does not end it.
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    if (attribute) {
        w.writeAttribute(QStringLiteral("a"), text);
        w.writeEndElement();
        const std::string s = out.toStdString(); // <e a="..."/>
        // Six characters stand before the value and three after it, so a value of one character
        // gives a string of ten, of which 10 - 6 - 3 = 1 is kept.
        return s.substr(6, s.size() - 6 - 3);
    }
    w.writeCharacters(text);
    w.writeEndElement();
    const std::string s = out.toStdString(); // <e>...</e>
    return s.substr(3, s.size() - 3 - 4);
}

TEST(SvgWriter, TextEscapedAsQtEscapesIt)
{
    // The text with a nul needs its length of 8 given, since the constructor would otherwise stop
    // at the nul.
    const std::string table[] = { "Lat: 23.45\u00b0 S        Day: Jun 22", "a & b < c > d \" e ' f",
        "tab\there", "line\nfeed", "carriage\rreturn", std::string("nul\0byte", 8),
        "bell\a vertical\v form\f", "\u00e9t\u00e9 \u2600", "\U0001F31E sun", "bad \xff\xfe utf-8 \xc3",
        "\xef\xbf\xbe\xef\xbf\xbf non-characters", "" };
    for (const std::string& text : table)
        for (const bool attribute : { false, true }) {
            // Both forms are compared because XML readers turn a raw tab or line break in an
            // attribute into a space, so these need escaping there but not in character data.
            std::string out;
            AppendEscaped(out, text, attribute);
            EXPECT_EQ(out, QtEscaped(text, attribute)) << text << (attribute ? " (attribute)" : "");
        }
}

TEST(SvgWriter, AnEmptyRootClosesItself)
{
    QByteArray qt;
    QXmlStreamWriter w(&qt);
    w.setAutoFormatting(true);
    w.setAutoFormattingIndent(0);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("svg"));
    w.writeDefaultNamespace(QStringLiteral("http://www.w3.org/2000/svg"));
    for (const char* a : { "version", "width", "height" })
        w.writeAttribute(QString::fromLatin1(a), QStringLiteral("1"));
    // The root is still open here, and writeEndDocument closes it. Only the last three characters
    // are compared below, so the differing attributes do not matter.
    w.writeEndDocument();
    const std::string doc = SvgDocument({}, 1, 1, "F");
    EXPECT_EQ(doc.substr(doc.size() - 3), "/>\n");
    EXPECT_EQ(qt.right(3).toStdString(), "/>\n");
}

// The document read back and written again by QXmlStreamWriter, as the picture copy once wrote it.
QByteArray Rewritten(const QByteArray& svg)
{
    QXmlStreamReader r(svg);
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.setAutoFormatting(true);
    w.setAutoFormattingIndent(0);
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartDocument()) {
            w.writeStartDocument();
        } else if (r.isStartElement()) {
            w.writeStartElement(r.name().toString());
            // The reader reports namespace declarations apart from the attributes, so they would
            // be lost if only the attributes were copied.
            for (const QXmlStreamNamespaceDeclaration& ns : r.namespaceDeclarations())
                w.writeDefaultNamespace(ns.namespaceUri().toString());
            for (const QXmlStreamAttribute& a : r.attributes()) {
                w.writeAttribute(a.qualifiedName().toString(), a.value().toString());
                bool number = false;
                const double v = a.value().toDouble(&number);
                if (number) {
                    // Copying an attribute never changes its digits, so the comparison of whole
                    // documents could not notice a number in another form. A value of 250.50 would
                    // fail here, since it reads as 250.5.
                    EXPECT_EQ(a.value().toString(), QString::number(v, 'g', 7)) << "a number as Qt writes it";
                }
            }
        } else if (r.isCharacters() && !r.isWhitespace()) {
            // Text of white space alone is left out, because the writer's auto-formatting puts in
            // its own line breaks and would double them.
            w.writeCharacters(r.text().toString());
        } else if (r.isEndElement()) {
            w.writeEndElement();
        } else if (r.isEndDocument()) {
            w.writeEndDocument();
        }
    }
    // A parse error also ends the loop, so this tells a document read to its end from one that
    // broke off.
    EXPECT_FALSE(r.hasError()) << r.errorString().toStdString();
    return out;
}

TEST(SvgWriter, DocumentsOf500RandomDiagramsAreWhatQXmlStreamWriterWrites)
{
    std::mt19937 rng(500);
    const auto pick
        = [&rng](int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); };
    for (int i = 0; i < 500; ++i) {
        State s = test::StartUpState();
        const int zoom = pick(1, 5);
        test::SetZoom(s, zoom);
        s.latitude = static_cast<Single>(pick(-6500, 6500) / 100.0);
        s.month = static_cast<Integer>(pick(1, 12));
        // The month has to be picked first, as it sets the highest day allowed; daysInMonth is
        // indexed by the month's own number, from 1.
        s.day = static_cast<Integer>(pick(1, s.daysInMonth[s.month]));
        test::SetView(s, pick(-90, 90), pick(0, 20));
        s.diagramMode = pick(0, 1) == 0 ? 1 : 12;
        s.shadowOn = static_cast<Integer>(s.diagramMode == 1 ? pick(0, 1) : 0);
        // The samples follow from the latitude and the date, so this comes after both are set.
        DayHours(s);
        s.shadowHour = static_cast<Integer>(pick(7, 17));
        // Nothing is drawn on this canvas; it only supplies the Format that DiagramSvg takes.
        QtCanvas picture(Rgb(255, 255, 255), 15, 15);
        picture.FontSize = zoom == 1 ? 8 : zoom <= 3 ? 10 : 12;
        picture.SetSize(s.diagramWidth, s.diagramHeight, 2);
        // to_string writes six decimals and the first five characters are kept, so 23.45 gives
        // 23.45 and 5.25 gives 5.250.
        const std::string latitude = "Lat: " + std::to_string(std::abs(s.latitude)).substr(0, 5) + "\u00b0 "
            + (s.latitude < 0 ? "S" : "N");
        // The date text holds characters that XML must escape, so every document tests the
        // escaping too.
        const QByteArray svg = DiagramSvg(s, picture.Format(), latitude, "Day & <night>");
        ASSERT_EQ(svg, Rewritten(svg)) << "state " << i;
    }
}

} // namespace
} // namespace orvanta
