// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts a screen reader speaks where the window shows numbers and a picture: the values of the
// bars, the name of each table row and the description of the diagram, built from the same texts
// as the screen's (texts/Texts.h).

#include <string>

#include "state/DiagramReport.h"
#include "state/State.h"

namespace orvanta {

// "55°": a view angle in whole degrees.
std::string DegreesText(const State& s, Integer degrees);

// "6.72 h": the hour of sample k, the first row that the table shows; empty outside the day.
std::string FirstRowText(const State& s, int k);

// "14.00 h, azimuth 326.0°, altitude 34.8°": a table row as one phrase, its numbers rounded as the
// cells round them. An index outside the sample arrays (an empty row) gives "empty row".
std::string RowName(const State& s, int k);

// What the diagram shows, in one or two sentences: in the one-day view the date and latitude,
// sunrise, sunset and the highest altitude with its hour, and in shadow mode the sun at the
// shadow hour with the shadow's direction and length; in the year view the latitude, the 27 dates
// and the sunrise and sunset of the three labelled dates. Reads the State as the drawing left it,
// and what the drawing reported of itself.
std::string DiagramDescription(const State& s, const DiagramReport& drawn);

} // namespace orvanta
