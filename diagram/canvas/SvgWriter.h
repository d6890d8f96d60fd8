// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SVG elements written straight into bytes, exactly as QXmlStreamWriter with automatic formatting
// and no indentation writes them: each element on a line of its own, empty ones closed with "/>",
// text and attribute values escaped as it escapes them, numbers as QString::number(v, 'g', 7)
// writes them, without building a QString for each name and value.
//
//   SvgWriter w;
//   w.Open("line").Number("x1", 10.5).Text("stroke", "#a0a0a0").Close();
//   w.Open("text").Number("x", 4).Close("Jun 22");
//   const std::string document = SvgDocument(w.Bytes(), 496, 371, "Liberation Sans");

#include <cstdint>
#include <string>
#include <string_view>

namespace orvanta {

class SvgWriter {
public:
    // Starts an element on a new line.
    SvgWriter& Open(std::string_view name);
    SvgWriter& Number(std::string_view name, double value); // 7 significant digits
    SvgWriter& Text(std::string_view name, std::string_view value); // UTF-8, escaped
    SvgWriter& Colour(std::string_view name, std::uint32_t rgb); // 0xRRGGBB as "#rrggbb"
    // Ends the element: empty, or holding text (UTF-8, escaped; empty text still opens and closes it).
    void Close();
    void Close(std::string_view text);

    const std::string& Bytes() const { return bytes; }
    void Clear() { bytes.clear(); }

private:
    std::string bytes;
    std::string_view open; // the element's name, for its end tag
};

// A number as QString::number(value, 'g', 7) writes it (-0 as 0).
void AppendNumber(std::string& out, double value);

// Text escaped as QXmlStreamWriter escapes character data and attribute values: & < > " as entities,
// tab, line feed and carriage return kept in text and as character references in attributes, other
// control characters and U+FFFE, U+FFFF left out. Invalid UTF-8 becomes U+FFFD, as QString reads it.
void AppendEscaped(std::string& out, std::string_view utf8, bool attribute);

// The whole document: the XML declaration, the svg root of that size with the program's attributes,
// the elements, and the end of the root.
std::string SvgDocument(const std::string& elements, int width, int height, std::string_view fontFamily);

} // namespace orvanta
