// SPDX-License-Identifier: GPL-3.0-or-later
#include "diagram/canvas/SvgWriter.h"

#include <QString>
#include <charconv>
#include <system_error>

namespace orvanta {

namespace {

// Builds SVG markup by appending to one byte string. An element starts with Open, takes its
// attributes from Number, Text and Colour and ends with one of the two Close calls; nothing checks
// that order, so the caller must keep it. SvgDocument then wraps the collected bytes in the root
// element. Text values and element content pass through AppendEscaped, which handles pure ASCII
// directly and takes the rest through QString, while element and attribute names are written as
// given.
bool IsAscii(std::string_view text)
{
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

// One UTF-16 code unit, escaped; code units past ASCII are collected for the encoder.
void EscapeUnit(std::string& out, char16_t c, bool attribute)
{
    switch (c) {
    case '<':
        out += "&lt;";
        return;
    case '>':
        out += "&gt;";
        return;
    case '&':
        out += "&amp;";
        return;
    case '"':
        out += "&quot;";
        return;
    case '\t':
        out += attribute ? "&#9;" : "\t";
        return;
    case '\n':
        out += attribute ? "&#10;" : "\n";
        return;
    case '\r':
        out += attribute ? "&#13;" : "\r";
        return;
    default:
        // Tab, line feed and carriage return have their own cases above, so this drops the other
        // controls below 0x20; 0x7f is kept.
        if (c > 0x1f && c < 0x80)
            out += static_cast<char>(c);
    }
}

} // namespace

void AppendNumber(std::string& out, double value)
{
    if (value == 0)
        value = 0; // Qt writes -0 as 0
    char buffer[32];
    // Seven significant digits: 10.5 stays 10.5 and 12345678 becomes 1.234568e+07. to_chars
    // ignores the locale, so the decimal separator is a point whatever the user's settings; on an
    // error nothing is appended.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
    out.append(buffer, result.ec == std::errc() ? result.ptr : buffer);
}

void AppendEscaped(std::string& out, std::string_view utf8, bool attribute)
{
    if (IsAscii(utf8)) {
        for (const char c : utf8)
            EscapeUnit(out, static_cast<char16_t>(c), attribute);
        return;
    }
    // Beyond ASCII the text goes through QString, as it did when the writer took QStrings: the same
    // replacement of invalid bytes, the same code units kept.
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    QString kept;
    kept.reserve(text.size());
    std::string ascii;
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        // Escaping applies to ASCII units only. Surrogates lie below 0xfffe and are kept one by
        // one, so a pair stays whole and toUtf8 makes one four-byte character of it.
        if (c < 0x80) {
            ascii.clear();
            EscapeUnit(ascii, c, attribute);
            kept += QString::fromLatin1(ascii.data(), static_cast<qsizetype>(ascii.size()));
        } else if (c < 0xfffe) {
            kept += ch;
        }
    }
    out += kept.toUtf8().toStdString();
}

SvgWriter& SvgWriter::Open(std::string_view name)
{
    bytes += "\n<";
    bytes += name;
    // Only a view is kept, so the characters behind name must live until Close(text) has written
    // the end tag.
    open = name;
    return *this;
}

SvgWriter& SvgWriter::Number(std::string_view name, double value)
{
    bytes += ' ';
    bytes += name;
    bytes += "=\"";
    AppendNumber(bytes, value);
    bytes += '"';
    return *this;
}

SvgWriter& SvgWriter::Text(std::string_view name, std::string_view value)
{
    bytes += ' ';
    bytes += name;
    bytes += "=\"";
    AppendEscaped(bytes, value, true);
    bytes += '"';
    return *this;
}

SvgWriter& SvgWriter::Colour(std::string_view name, std::uint32_t rgb)
{
    constexpr char digits[] = "0123456789abcdef";
    char hex[8] = { '#' };
    // Highest digit first: the shift runs from 20 down to 0, so 0x0a1b2c gives #0a1b2c, and bits
    // above the lowest 24 are ignored.
    for (int i = 0; i < 6; ++i)
        hex[1 + i] = digits[(rgb >> (20 - 4 * i)) & 0xf];
    return Text(name, std::string_view(hex, 7));
}

void SvgWriter::Close() { bytes += "/>"; }

void SvgWriter::Close(std::string_view text)
{
    bytes += '>';
    AppendEscaped(bytes, text, false);
    bytes += "</";
    bytes += open;
    bytes += '>';
}

std::string SvgDocument(const std::string& elements, int width, int height, std::string_view fontFamily)
{
    std::string document = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                           "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\"";
    document.reserve(document.size() + elements.size() + 200);
    document += " width=\"";
    AppendNumber(document, width);
    document += "\" height=\"";
    AppendNumber(document, height);
    document += "\" viewBox=\"0 0 " + std::to_string(width) + " " + std::to_string(height) + "\"";
    document += " shape-rendering=\"crispEdges\" font-family=\"";
    AppendEscaped(document, fontFamily, true);
    document += '"';
    // Without elements the root closes itself. Otherwise no line feed follows its '>', because
    // Open begins each element with one.
    if (elements.empty()) {
        document += "/>\n";
        return document;
    }
    document += '>';
    document += elements;
    document += "\n</svg>\n";
    return document;
}

} // namespace orvanta
