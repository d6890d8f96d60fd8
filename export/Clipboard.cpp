// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/Clipboard.h"

#include "export/PictureData.h"
#include "texts/Texts.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QString>
#include <algorithm>
#include <array>
#include <cmath>

namespace orvanta {

namespace {

// Formats the day's samples as comma-separated text and as an HTML page, and places text or
// pictures on the system clipboard. Both formats draw on the same helpers for the title, latitude
// line, headings, sample count and number formatting, so their contents agree field by field; they
// differ only in how a row is assembled and in the HTML escaping. The copy functions pack their
// flavours into a single mime data object and hand it to Put, which replaces what the clipboard
// held.
constexpr std::string_view title = "Orvanta 2.0 - Sun Coordinates";
// The order must match the fields that SampleFields returns, since rows are matched to these
// headings by position alone.
constexpr std::array<std::string_view, 3> headings { "Solar hour", "Sun's Azimuth", "Sun's Altitude" };

std::string LatitudeLine(const State& s, std::string_view dateCaption, std::string_view declinationCaption)
{
    std::string line = "Latitude = ";
    line += LatitudeSize(s.latitude);
    line += ' ';
    line += Hemisphere(s.latitude);
    line += ".  Day = ";
    line += dateCaption;
    line += ".  ";
    line += declinationCaption;
    return line;
}

// The samples that both copies list: 0..lastSampleIndex, within the arrays.
int SampleCount(const State& s)
{
    // The index is inclusive, hence the + 1: an index of 2 gives three samples, and -1 gives none,
    // leaving just the headings. The upper bound keeps the loops inside sampleHour.
    return std::clamp(s.lastSampleIndex + 1, 0, static_cast<int>(s.sampleHour.size()));
}

// Sample i as both copies write it: the hour with two decimals, the angles with one.
std::array<std::string, 3> SampleFields(const State& s, int i)
{
    return { HourNumber(s.sampleHour[i]), AngleNumber(s.sampleAzimuth[i]), AngleNumber(s.sampleAltitude[i]) };
}

template <typename Fields> std::string Joined(const Fields& fields, char separator)
{
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // The separator goes before every field but the first, so a line has none at its end.
        // Fields are not quoted and must not contain it.
        if (i > 0)
            line += separator;
        line += fields[i];
    }
    return line;
}

std::string Escaped(std::string_view text)
{
    std::string out;
    for (const char ch : text) {
        switch (ch) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += ch;
        }
    }
    return out;
}

// The header row.
template <typename Fields> std::string HeaderRow(const Fields& fields)
{
    std::string row = "<tr>";
    for (const auto& field : fields)
        row.append("<th>").append(Escaped(field)).append("</th>");
    return row + "</tr>\n";
}

// A row of numbers, each cell its number as the text shows it and as a value that spreadsheets read
// whatever their language, where they would read "4.07" as text (or a date) under a decimal comma:
// LibreOffice's sdval, with sdnum's format in English (language 1033), which shows the number as the
// text does; Excel's x:num. The fields are numbers with a point, so they need no escaping here.
std::string NumberRow(const std::array<std::string, 3>& fields)
{
    constexpr std::array<std::string_view, 3> formats { "0.00", "0.0", "0.0" }; // hour, azimuth, altitude
    std::string row = "<tr>";
    for (std::size_t i = 0; i < fields.size(); ++i)
        row.append("<td sdval=\"")
            .append(fields[i])
            .append("\" sdnum=\"1033;0;")
            .append(formats[i])
            .append("\" x:num=\"")
            .append(fields[i])
            .append("\">")
            .append(fields[i])
            .append("</td>");
    return row + "</tr>\n";
}

// The clipboard takes ownership in setMimeData, so data must come from new and must not be deleted
// by the caller.
void Put(QMimeData* data)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setMimeData(data);
}

} // namespace

std::string CoordinatesText(const State& s, std::string_view dateCaption, std::string_view declinationCaption)
{
    std::string text(title);
    text += '\n';
    text += LatitudeLine(s, dateCaption, declinationCaption);
    text += "\n\n";
    text += Joined(headings, ',');
    text += '\n';
    for (int i = 0; i < SampleCount(s); ++i) {
        text += Joined(SampleFields(s, i), ',');
        text += '\n';
    }
    return text;
}

// The latitude line keeps its runs of two blanks (white-space: pre), as in the text. Excel reads x:num
// in its own namespace, declared on the root.
std::string CoordinatesHtml(const State& s, std::string_view dateCaption, std::string_view declinationCaption)
{
    std::string html = "<!DOCTYPE html>\n<html xmlns:x=\"urn:schemas-microsoft-com:office:excel\">\n<head>\n"
                       "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\n"
                       "</head>\n<body>\n";
    html += "<p>" + Escaped(title) + "</p>\n";
    html += "<p style=\"white-space: pre\">" + Escaped(LatitudeLine(s, dateCaption, declinationCaption))
        + "</p>\n";
    html += "<table>\n";
    html += HeaderRow(headings);
    for (int i = 0; i < SampleCount(s); ++i)
        html += NumberRow(SampleFields(s, i));
    html += "</table>\n</body>\n</html>\n";
    return html;
}

// What QClipboard::setText and setImage put there, in one item with the second flavour.
void CopyText(const std::string& text, const std::string& html)
{
    auto* data = new QMimeData;
    data->setText(QString::fromStdString(text));
    // With no HTML the flavour is left out altogether, so a program that pastes is not offered an
    // empty page.
    if (!html.empty())
        data->setHtml(QString::fromStdString(html));
    Put(data);
}

void CopyImage(const QImage& image, std::function<QByteArray()> drawing)
{
    // A default, empty drawing is passed on as it is; PictureData gets the function itself, which
    // is not called here.
    Put(new PictureData(image, std::move(drawing)));
}

void CopyImage(const QImage& image, const QByteArray& svg)
{
    // The lambda holds its own copy of svg, because it may run long after the caller's array is
    // gone. Both calls resolve to the overload taking a function, so this one does not call
    // itself.
    if (svg.isEmpty())
        CopyImage(image);
    else
        CopyImage(image, [svg] { return svg; });
}

} // namespace orvanta
