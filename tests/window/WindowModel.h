// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What Form1 must show, worked out from the rules of its controls alone, never by asking the
// window: the value, ends and state of every scroll bar, the Shadow box, the display mode and the
// texts. A user's input moves one bar by the rules of its ends and steps; what follows (the day
// bar's range after a month, the hour bar fitted to the day's daylight after a day or latitude
// change, the table paged back to its first row) is applied here in the same terms.
//
// The day's numbers come from the solar model on a fresh State (it is tested on its own against
// references) and reach the texts through the program's pattern formatter, whose rounding of an
// exact tie is its own choice; everything else in the texts is written here.

#include <array>
#include <string>

#include "state/State.h"
#include "tests/support/UserEvents.h"

namespace orvanta::test {

struct BarModel {
    Integer min, max, value;
    Integer smallChange, largeChange;
    bool enabled;
};

class WindowModel {
public:
    WindowModel(); // the window as start-up leaves it

    const BarModel& Of(Bar bar) const { return bars[static_cast<size_t>(bar)]; }
    bool Shadow() const { return shadow; }
    Integer DiagramMode() const { return diagramMode; }
    const std::string& HourText() const { return hourText; }

    // The value a bar takes from an input that steps it (not a drag): arrows, trough, keys, wheel.
    Integer Stepped(Bar bar, const UserEvent& e) const;

    // What the window must do after an event, for the refresh counters: a table refresh, a redraw.
    struct Effect {
        bool table = false;
        bool diagram = false;
    };
    // A user's change of a bar's value, and all that follows; nothing when the value stays.
    Effect Moved(Bar bar, Integer value);
    Effect ShadowClicked();
    Effect YearClicked();

    // The selected latitude and date on a fresh State, with the day's samples.
    State Day() const;
    Single Latitude() const { return static_cast<Single>(Of(Bar::Latitude).value / 100.0); }

    std::string LatitudeText() const; // Label1
    std::string DateText() const; // Label4
    std::string HeadingText() const; // Label8
    std::string DeclinationText() const; // Label10
    std::string ZoomText() const; // Label2
    struct Row {
        std::string hour, azimuth, altitude;
    };
    std::array<Row, 10> Rows() const; // Label11, Label12, Label13 of the ten rows
    std::string CoordinatesText() const; // Copy > Coordinates

    // "latitude -2345, Jun 22, hour bar 12 in 7..17 (off), year view, zoom 1, table from 0": for a
    // failure's report.
    std::string Summary() const;

    // The State that the diagram must be drawn from, at the window's twips per pixel.
    State Drawing(Integer twipsPerPixelX, Integer twipsPerPixelY) const;

private:
    BarModel& Mutable(Bar bar) { return bars[static_cast<size_t>(bar)]; }
    // Min, then Max, then Value 11 on the hour bar, for the day's daylight hours; the number of
    // Changes those settings raised.
    int FitHourBar();
    void RefreshTable();

    std::array<BarModel, 8> bars;
    bool shadow = false;
    Integer diagramMode = 12;
    std::string hourText; // Label6
};

} // namespace orvanta::test
