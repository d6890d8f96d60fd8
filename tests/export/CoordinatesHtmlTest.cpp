// SPDX-License-Identifier: GPL-3.0-or-later
// The coordinates as an HTML table, read back by Qt's HTML reader: the same paragraphs and the
// same fields as the comma-separated text, for real days, with HTML's special characters escaped;
// and each number carried as a value that spreadsheets read whatever their language.
#include "export/Clipboard.h"

#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <gtest/gtest.h>
#include <regex>

#include "solar/Solar.h"
#include "tests/support/ReadyState.h"
#include "tests/support/SplitLines.h"

namespace orvanta {
namespace {

constexpr const char* kDeclination = "Solar declination = 23.45\xC2\xB0";

// What a reader of the HTML finds: the paragraphs before the table, and the table's cells.
struct ReadBack {
    std::vector<std::string> paragraphs;
    std::vector<std::vector<std::string>> rows;
    int tables = 0;
};

std::string TextOf(const QTextTableCell& cell)
{
    QTextCursor cursor = cell.firstCursorPosition();
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return cursor.selectedText().toStdString();
}

// The bytes decoded as the document itself declares, then parsed as HTML.
ReadBack Read(const std::string& html)
{
    const QByteArray bytes = QByteArray::fromStdString(html);
    QStringDecoder decoder = QStringDecoder::decoderForHtml(bytes);
    EXPECT_EQ(decoder.name(), std::string_view("UTF-8"));
    QTextDocument document;
    document.setHtml(decoder(bytes));
    ReadBack read;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        if (!QTextCursor(block).currentTable() && !block.text().isEmpty())
            read.paragraphs.push_back(block.text().toStdString());
    for (QTextFrame* frame : document.rootFrame()->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(frame)) {
            ++read.tables;
            for (int r = 0; r < table->rows(); ++r) {
                auto& row = read.rows.emplace_back();
                for (int c = 0; c < table->columns(); ++c)
                    row.push_back(TextOf(table->cellAt(r, c)));
            }
        }
    return read;
}

std::vector<std::string> Fields(const std::string& line)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t comma; (comma = line.find(',', start)) != std::string::npos; start = comma + 1)
        fields.push_back(line.substr(start, comma - start));
    fields.push_back(line.substr(start));
    return fields;
}

struct Day {
    const char* name;
    Single latitude;
    Integer month, day;
    const char* date;
    int samples; // 0: whatever the day has
};

void PrintTo(const Day& day, std::ostream* out) { *out << day.name; }

class CoordinatesTable : public ::testing::TestWithParam<Day> { };

TEST_P(CoordinatesTable, CellsAreTheFieldsOfTheText)
{
    const Day& d = GetParam();
    State s = test::ReadyState();
    s.latitude = d.latitude;
    s.month = d.month;
    s.day = d.day;
    DayHours(s);
    if (d.samples > 0) {
        ASSERT_EQ(s.lastSampleIndex + 1, d.samples);
    }

    const auto lines = test::SplitLines(CoordinatesText(s, d.date, kDeclination));
    const ReadBack read = Read(CoordinatesHtml(s, d.date, kDeclination));
    ASSERT_EQ(read.paragraphs.size(), 2u);
    EXPECT_EQ(read.paragraphs[0], lines[0]);
    EXPECT_EQ(read.paragraphs[1], lines[1]) << "the same latitude line, its double blanks kept";
    EXPECT_EQ(read.tables, 1);
    ASSERT_EQ(read.rows.size(), lines.size() - 3) << "the header and one row per sample";
    for (std::size_t r = 0; r < read.rows.size(); ++r)
        EXPECT_EQ(read.rows[r], Fields(lines[r + 3])) << "row " << r;
}

// The start-up day, whose ends are at a negative zero altitude; 65 S in June, a five-sample day;
// and a day whose sunrise and sunset lie a tenth of a degree below the horizon.
INSTANTIATE_TEST_SUITE_P(Days, CoordinatesTable,
    ::testing::Values(Day { "StartUp", -23.45f, 6, 22, "Jun 22", 0 },
        Day { "South65InJune", -65, 6, 22, "Jun 22", 5 },
        Day { "BelowTheHorizonAtBothEnds", -47.2f, 3, 19, "Mar 19", 0 }),
    [](const auto& day) { return std::string(day.param.name); });

// Every data cell carries its own text as LibreOffice's sdval and Excel's x:num, with sdnum's format
// in English (language 1033) at the text's decimals: two for the hour, one for each angle. The
// header cells carry none of them, and Excel's namespace is declared.
TEST(CoordinatesTable, EachNumberCarriesItsValueForSpreadsheets)
{
    const State s = test::DayOf(48, 6, 22);
    const std::string html = CoordinatesHtml(s, "Jun 22", kDeclination);
    const auto lines = test::SplitLines(CoordinatesText(s, "Jun 22", kDeclination));
    EXPECT_NE(html.find("<html xmlns:x=\"urn:schemas-microsoft-com:office:excel\">"), std::string::npos);
    EXPECT_EQ(html.find("<th "), std::string::npos) << "header cells are text";

    const std::regex cell("<td( [^>]*)?>([^<]*)</td>");
    std::vector<std::string> attributes, texts;
    for (std::sregex_iterator i(html.begin(), html.end(), cell), end; i != end; ++i) {
        attributes.push_back((*i)[1]);
        texts.push_back((*i)[2]);
    }
    std::vector<std::string> fields;
    for (std::size_t r = 4; r < lines.size(); ++r) // after the title, the latitude, a blank and the header
        for (const auto& field : Fields(lines[r]))
            fields.push_back(field);
    ASSERT_EQ(texts, fields) << "one cell per field of the text, in its order";
    constexpr const char* formats[] = { "0.00", "0.0", "0.0" };
    for (std::size_t i = 0; i < fields.size(); ++i)
        EXPECT_EQ(attributes[i],
            " sdval=\"" + fields[i] + "\" sdnum=\"1033;0;" + formats[i % 3] + "\" x:num=\"" + fields[i]
                + "\"")
            << "cell " << i << ", " << fields[i];
}

TEST(CoordinatesTable, NegativeAltitudesKeepTheirSign)
{
    State s = test::ReadyState();
    s.latitude = -47.2f;
    s.month = 3;
    s.day = 19;
    DayHours(s);
    const ReadBack read = Read(CoordinatesHtml(s, "Mar 19", kDeclination));
    ASSERT_GE(read.rows.size(), 3u);
    ASSERT_EQ(
        read.rows.front(), (std::vector<std::string> { "Solar hour", "Sun's Azimuth", "Sun's Altitude" }));
    for (const auto& row : { read.rows[1], read.rows.back() }) {
        ASSERT_EQ(row.size(), 3u);
        EXPECT_EQ(row[2].substr(0, 1), "-") << "at " << row[0] << ", " << row[2];
    }
}

TEST(CoordinatesTable, CaptionsAreEscaped)
{
    State s;
    s.latitude = 10;
    s.lastSampleIndex = 0;
    const char* date = "<b>Jun</b> &amp; \"22\""; // to be read as written, not as bold "Jun & "
    const char* declination = "Solar declination = 1 < 2 > 0\xC2\xB0";
    const ReadBack read = Read(CoordinatesHtml(s, date, declination));
    ASSERT_EQ(read.paragraphs.size(), 2u);
    EXPECT_EQ(read.paragraphs[1], test::SplitLines(CoordinatesText(s, date, declination))[1]);
    EXPECT_EQ(read.rows.size(), 2u);
}

} // namespace
} // namespace orvanta
