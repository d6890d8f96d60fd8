// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text of the diagram's canvases: programFontFamily at FontSize points x 20 / twipsPerPixelY
// pixels, measured at 96 dots per inch so that no screen DPI changes the metrics. QtCanvas paints
// with it and SvgCanvas writes it, so a drawing lays out its labels identically on both.

#include <QFont>
#include <QString>
#include <string_view>

#include "state/Types.h"

namespace orvanta {

// The resolution of every canvas image and of every text metric: 96.01 dpi, reported as 96.
inline constexpr int canvasDotsPerMeter = 3780;

QString FromUtf8(std::string_view text);

class CanvasText {
public:
    CanvasText(Integer twipsPerPixelX, Integer twipsPerPixelY);

    // The font of fontSize points, kept until another size is asked for.
    const QFont& Font(Single fontSize);
    // The whole number of pixels that font is drawn at (8 points at 15 twips per pixel: 11).
    int PixelSize(Single fontSize);
    // Whole pixels from the top of a line to its baseline.
    double Ascent(Single fontSize);
    // The advance of text and the height of a line, in whole pixels given in twips.
    Single Width(Single fontSize, std::string_view text);
    Single Height(Single fontSize);

private:
    Integer twipsX;
    Integer twipsY;
    QFont font;
    Single sizeOfFont = -1; // the font size that font was made for
};

} // namespace orvanta
