// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/Clipboard.h"

#include "state/Format.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <cmath>

namespace orvanta {

namespace {

// North above the equator, south below it, and no letter on the equator itself.
std::string_view Hemisphere(Single latitude) { return latitude > 0 ? "N" : latitude < 0 ? "S" : ""; }

} // namespace

std::string CoordinatesText(const State& s, std::string_view dateCaption, std::string_view declinationCaption)
{
    std::string text = "Orvanta 2.0 - Sun Coordinates\n";
    text += "Latitude = ";
    text += FormatPattern(std::fabs(s.latitude), "0.00 ");
    text += Hemisphere(s.latitude);
    text += ".  Day = ";
    text += dateCaption;
    text += ".  ";
    text += declinationCaption;
    text += "\n\nSolar hour,Sun's Azimuth,Sun's Altitude\n";
    for (int i = 0; i <= s.lastSampleIndex && i < static_cast<int>(s.sampleHour.size()); ++i) {
        text += FormatPattern(s.sampleHour[i], "0.00");
        text += ',';
        text += FormatPattern(s.sampleAzimuth[i], "0.0");
        text += ',';
        text += FormatPattern(s.sampleAltitude[i], "0.0");
        text += '\n';
    }
    return text;
}

void CopyText(const std::string& text)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(QString::fromStdString(text));
}

void CopyImage(const QImage& image)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setImage(image);
}

} // namespace orvanta
