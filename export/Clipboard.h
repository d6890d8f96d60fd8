// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Copy menu: the day's coordinates as comma-separated text, and the diagram as a picture.

#include "state/State.h"

#include <string>
#include <string_view>

class QImage;

namespace orvanta {

// The coordinates text of the day in s: a title line, the latitude line (with the date and the
// declination captions as the window shows them), an empty line, a header and one line per sample
// 0..lastSampleIndex. Every line, the last one included, ends with a single "\n".
std::string CoordinatesText(
    const State& s, std::string_view dateCaption, std::string_view declinationCaption);

// Clears the clipboard and puts text (UTF-8) on it as plain text.
void CopyText(const std::string& text);

// Clears the clipboard and puts image on it. The image keeps its device pixel ratio and all its
// device pixels, so a copy made on a high-density screen stays sharp.
void CopyImage(const QImage& image);

} // namespace orvanta
