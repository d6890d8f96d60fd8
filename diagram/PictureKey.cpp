// SPDX-License-Identifier: GPL-3.0-or-later
#include "diagram/PictureKey.h"

#include <algorithm>
#include <type_traits>

namespace orvanta {

namespace {

// Values are compared by their bytes: -0 differs from 0, and a NaN equals itself.
template <typename T> void Append(std::string& key, const T& value)
{
    static_assert(std::is_trivially_copyable_v<T>);
    key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

void Append(std::string& key, std::string_view text)
{
    Append(key, text.size());
    key.append(text);
}

} // namespace

std::string PictureKey(
    const State& s, const Canvas& c, std::string_view latitudeText, std::string_view dateText)
{
    std::string key;
    key.reserve(2400);
    // The observer, the date and the day's samples as the one-day view draws them.
    Append(key, s.latitude);
    Append(key, s.month);
    Append(key, s.day);
    Append(key, s.declination);
    // Only the samples up to the last are drawn: those past it are what an earlier day left there.
    Append(key, s.lastSampleIndex);
    const std::size_t samples
        = std::clamp<int>(s.lastSampleIndex + 1, 0, static_cast<int>(s.sampleHour.size()));
    key.append(reinterpret_cast<const char*>(s.sampleHour.data()), samples * sizeof(Single));
    key.append(reinterpret_cast<const char*>(s.sampleAzimuth.data()), samples * sizeof(Single));
    key.append(reinterpret_cast<const char*>(s.sampleAltitude.data()), samples * sizeof(Single));
    Append(key, s.sunriseHour);
    Append(key, s.sunsetHour);
    // The view and the modes.
    Append(key, s.viewAzimuth);
    Append(key, s.viewTilt);
    Append(key, s.zoom);
    Append(key, s.diagramMode);
    Append(key, s.shadowOn);
    Append(key, s.shadowHour);
    Append(key, s.suppressUpdate); // the year view's DayHours reads it
    // The geometry.
    Append(key, s.twipsPerPixelX);
    Append(key, s.twipsPerPixelY);
    Append(key, s.domeRadius);
    Append(key, s.domeCentreX);
    Append(key, s.domeCentreY);
    // The constants and the tables the year view's days come from.
    Append(key, s.pi);
    Append(key, s.degToRad);
    Append(key, s.radToDeg);
    Append(key, s.daysBeforeMonth);
    Append(key, s.dailyDeclination);
    Append(key, s.curveMonth);
    Append(key, s.curveDay);
    // The canvas's pen and font.
    Append(key, c.FontSize);
    Append(key, c.DrawWidth);
    Append(key, c.ForeColor);
    // The captions.
    Append(key, latitudeText);
    Append(key, dateText);
    return key;
}

} // namespace orvanta
