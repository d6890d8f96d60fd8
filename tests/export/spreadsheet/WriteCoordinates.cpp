// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the two flavours that Copy > Coordinates puts on the clipboard, for one day, into a folder:
// NAME.txt (the text) and NAME.html (the HTML table beside it), for a spreadsheet to read.
//   write_coordinates FOLDER NAME LATITUDE MONTH DAY
#include "export/Clipboard.h"

#include <charconv>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "solar/Solar.h"
#include "tests/support/ReadyState.h"

namespace {

template <typename Number> bool Read(std::string_view text, Number& number)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size();
}

bool Write(const std::string& path, const std::string& contents)
{
    std::ofstream out(path, std::ios::binary);
    out << contents;
    return static_cast<bool>(out.flush());
}

} // namespace

int main(int argc, char** argv)
{
    float latitude = 0;
    int month = 0;
    int day = 0;
    if (argc != 6 || !Read(argv[3], latitude) || !Read(argv[4], month) || !Read(argv[5], day)) {
        std::cerr << "usage: write_coordinates FOLDER NAME LATITUDE MONTH DAY\n";
        return 2;
    }
    const orvanta::State s = orvanta::test::DayOf(
        latitude, static_cast<orvanta::Integer>(month), static_cast<orvanta::Integer>(day));
    // The captions stand as the window writes them; the spreadsheet's cells are the numbers.
    const char* date = "Jun 22";
    const char* declination = "Solar declination = 23.45\xC2\xB0";
    const std::string base = std::string(argv[1]) + "/" + argv[2];
    if (!Write(base + ".txt", orvanta::CoordinatesText(s, date, declination))
        || !Write(base + ".html", orvanta::CoordinatesHtml(s, date, declination))) {
        std::cerr << "write_coordinates: cannot write " << base << ".txt and .html\n";
        return 1;
    }
    return 0;
}
