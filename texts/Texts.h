// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every text the program shows, copies or speaks is built from these, so that each is written one
// way everywhere: the labels, the diagram's captions, the clipboard's text and HTML, and what a
// screen reader hears. Pure functions of their arguments and the State record, no Qt.

#include <string>
#include <string_view>

#include "state/State.h"

namespace orvanta {

// The numbers of a sample: the hour with two decimals ("6.72"), an azimuth or an altitude with one
// ("64.3", "-0.0").
std::string HourNumber(Single hour);
std::string AngleNumber(Single degrees);

// A time of day in solar hours as hours and whole minutes: 5.75 is "5:45".
std::string TimeText(Single hours);

// The shadow hour as a time of day: "11:00".
std::string ShadowTimeText(Integer shadowHour);

// The size of a latitude with two decimals ("23.45"), and its hemisphere: "N" north of the
// equator, "S" south of it, and nothing on the equator itself.
std::string LatitudeSize(Single latitude);
std::string_view Hemisphere(Single latitude);

// "23.45° S", "0.00°": the size of the latitude, the degree sign and the hemisphere.
std::string LatitudeValueText(const State& s, Single latitude);

// "Lat: 23.45° S": the latitude as Label1 shows it.
std::string LatitudeText(const State& s, Single latitude);

// "Jun": the month's name; the empty text outside 1..12.
std::string MonthValueText(const State& s, Integer month);

// "Jun 22", "Jun 5": the month's name, a blank and the day without a leading zero; of the State's
// month and day, or of the given ones.
std::string DateText(const State& s);
std::string DateText(const State& s, Integer month, Integer day);

// "11 h": the shadow hour.
std::string ShadowHourText(Integer shadowHour);

// The table's heading: the latitude caption, five blanks and the date caption.
std::string HeadingText(std::string_view latitudeCaption, std::string_view dateCaption);

// "Solar declination = -23.45°".
std::string DeclinationText(const State& s);

// The cells of sample k in the hourly table, right-aligned with two trailing blanks ("6.72  ").
// An index outside the sample arrays gives the empty text.
std::string HourCell(const State& s, int k);
std::string AzimuthCell(const State& s, int k);
std::string AltitudeCell(const State& s, int k);

} // namespace orvanta
