// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts the window writes into its labels, built from the State record. Pure functions: the
// labels, the diagram's captions and the clipboard all take their texts from here.

#include <string>
#include <string_view>

#include "state/State.h"

namespace orvanta {

// "Lat: 23.45° S": the size of the latitude, the degree sign and the hemisphere (none at 0).
std::string LatitudeText(const State& s, Single latitude);

// "Jun 22", "Jun 5": the month's name, a blank and the day without a leading zero.
std::string DateText(const State& s);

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
