// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Copy menu: the day's coordinates as comma-separated text with the same table in HTML beside
// it, and the diagram as a picture with the same drawing in SVG beside it.

#include "state/State.h"

#include <QByteArray>
#include <functional>
#include <string>
#include <string_view>

class QImage;

namespace orvanta {

// The coordinates text of the day in s: a title line, the latitude line (with the date and the
// declination captions as the window shows them), an empty line, a header and one line per sample
// 0..lastSampleIndex. Every line, the last one included, ends with a single "\n".
std::string CoordinatesText(
    const State& s, std::string_view dateCaption, std::string_view declinationCaption);

// The same coordinates as an HTML document in UTF-8, for spreadsheets and word processors: the
// title and the latitude line as paragraphs, then a table of the header and one row per sample,
// each cell holding exactly the field that the text holds between its commas.
std::string CoordinatesHtml(
    const State& s, std::string_view dateCaption, std::string_view declinationCaption);

// Clears the clipboard and puts one item on it: text (UTF-8) as plain text and, unless html is
// empty, html as text/html beside it.
void CopyText(const std::string& text, const std::string& html = {});

// Clears the clipboard and puts one item on it: image as the bitmap, in the program's PNG (made when
// a program first asks for it) and Qt's other image formats, and, when drawing is given, the SVG
// document it writes as image/svg+xml beside it, written when a program first asks for it
// (export/PictureData.h). The image keeps its device pixel ratio and all its device pixels, so a
// copy made on a high-density screen stays sharp.
void CopyImage(const QImage& image, std::function<QByteArray()> drawing = {});
// The same with an SVG document already written; none when it is empty.
void CopyImage(const QImage& image, const QByteArray& svg);

} // namespace orvanta
