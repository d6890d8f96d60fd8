// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowModel.h"

#include <algorithm>
#include <cmath>

#include "solar/Solar.h"
#include "state/Format.h"
#include "tests/support/ReadyState.h"

namespace orvanta::test {

namespace {

constexpr const char* degree = "\u00B0";
constexpr std::array<const char*, 13> monthNames { "", "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug",
    "Sep", "Oct", "Nov", "Dec" };
constexpr std::array<Integer, 13> monthLength { 0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };

// A State with the constants and the tables, as the solar model sets them up.
const State& Fresh()
{
    static const State fresh = ReadyState();
    return fresh;
}

// A floating value converted to Integer: the nearest whole number, ties to the even one.
Integer Whole(double value) { return static_cast<Integer>(std::nearbyint(value)); }

// The value a bar shows after a setting, kept between its two ends whichever is the lower.
Integer Within(const BarModel& b, int value)
{
    return static_cast<Integer>(std::clamp<int>(value, std::min(b.min, b.max), std::max(b.min, b.max)));
}

// n steps towards the left (or top) end, which holds Min; negative n towards the other end.
Integer TowardsMin(const BarModel& b, int n) { return Within(b, b.value + (b.min <= b.max ? -n : n)); }

std::string Hemisphere(Single latitude) { return latitude > 0 ? " N" : latitude < 0 ? " S" : ""; }

} // namespace

WindowModel::WindowModel()
{
    // The design settings of the bars; start-up disables the hour bar.
    Mutable(Bar::Latitude) = { -6500, 6500, -2345, 5, 50, true };
    Mutable(Bar::ViewAzimuth) = { 90, -90, 55, 1, 5, true };
    Mutable(Bar::ViewTilt) = { 0, 20, 10, 1, 1, true };
    Mutable(Bar::Month) = { 1, 12, 6, 1, 1, true };
    Mutable(Bar::Day) = { 1, 30, 22, 1, 1, true };
    Mutable(Bar::Hour) = { 7, 17, 12, 1, 1, false };
    Mutable(Bar::Zoom) = { 1, 5, 1, 1, 1, true };
    Mutable(Bar::Paging) = { 1, 12, 1, 1, 1, false };
    RefreshTable();
}

Integer WindowModel::Stepped(Bar bar, const UserEvent& e) const
{
    const BarModel& b = Of(bar);
    if (e.kind == UserEvent::Kind::Wheel)
        return TowardsMin(b, e.amount * b.smallChange);
    if (e.kind == UserEvent::Kind::Click) {
        switch (e.part) {
        case QStyle::SC_ScrollBarSubLine:
            return TowardsMin(b, b.smallChange);
        case QStyle::SC_ScrollBarAddLine:
            return TowardsMin(b, -b.smallChange);
        case QStyle::SC_ScrollBarSubPage:
            return TowardsMin(b, b.largeChange);
        default:
            return TowardsMin(b, -b.largeChange);
        }
    }
    switch (e.key) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        return TowardsMin(b, b.smallChange);
    case Qt::Key_Right:
    case Qt::Key_Down:
        return TowardsMin(b, -b.smallChange);
    case Qt::Key_PageUp:
        return TowardsMin(b, b.largeChange);
    case Qt::Key_PageDown:
        return TowardsMin(b, -b.largeChange);
    case Qt::Key_Home:
        return b.min;
    case Qt::Key_End:
        return b.max;
    default:
        return b.value;
    }
}

WindowModel::Effect WindowModel::Moved(Bar bar, Integer value)
{
    BarModel& b = Mutable(bar);
    if (value == b.value)
        return {};
    b.value = value;
    switch (bar) {
    case Bar::Latitude:
        // The first Change of the hour bar's fitting only records the hour; a second one is an
        // ordinary hour change and shows the one-day view.
        if (FitHourBar() >= 2)
            diagramMode = 1;
        RefreshTable();
        return { true, true };
    case Bar::ViewAzimuth:
    case Bar::ViewTilt:
    case Bar::Zoom:
        return { false, true };
    case Bar::Month: {
        BarModel& day = Mutable(Bar::Day);
        day.max = monthLength[value];
        if (day.value > day.max) {
            day.value = day.max; // the day handler runs, with the new month
            FitHourBar();
        }
        diagramMode = 1;
        RefreshTable();
        return { true, true };
    }
    case Bar::Day:
        FitHourBar();
        diagramMode = 1;
        RefreshTable();
        return { true, true };
    case Bar::Hour:
        hourText = std::to_string(value) + " h";
        diagramMode = 1;
        RefreshTable();
        return { true, true };
    case Bar::Paging:
        return {};
    }
    return {};
}

int WindowModel::FitHourBar()
{
    const State day = Day();
    BarModel& hour = Mutable(Bar::Hour);
    int changes = 0;
    const auto set = [&](Integer newMin, Integer newMax, Integer wanted) {
        hour.min = newMin;
        hour.max = newMax;
        const Integer v = Within(hour, wanted);
        if (v != hour.value) {
            hour.value = v;
            hourText = std::to_string(v) + " h"; // each Change writes the hour text
            ++changes;
        }
    };
    // The first whole hour after sunrise and the last whole hour before sunset.
    set(Whole(day.sampleHour[1]), hour.max, hour.value);
    set(hour.min, Whole(day.sampleHour[day.lastSampleIndex - 1]), hour.value);
    set(hour.min, hour.max, 11);
    return changes;
}

void WindowModel::RefreshTable()
{
    // More than ten samples page from the first one; otherwise the bar is off and keeps its place.
    const Integer last = Day().lastSampleIndex;
    BarModel& paging = Mutable(Bar::Paging);
    paging.enabled = last > 9;
    if (paging.enabled) {
        paging.min = 0;
        paging.max = static_cast<Integer>(last - 9);
        paging.value = 0;
    }
}

WindowModel::Effect WindowModel::ShadowClicked()
{
    shadow = !shadow;
    BarModel& hour = Mutable(Bar::Hour);
    hour.enabled = shadow;
    if (shadow) {
        hour.value = Within(hour, 11);
        hourText = "11 h";
    } else {
        hourText.clear();
    }
    diagramMode = 1;
    RefreshTable();
    return { true, true };
}

WindowModel::Effect WindowModel::YearClicked()
{
    Effect effect { false, true };
    if (shadow)
        effect = ShadowClicked();
    diagramMode = 12;
    return effect;
}

State WindowModel::Day() const
{
    State s = Fresh();
    s.latitude = Latitude();
    s.month = Of(Bar::Month).value;
    s.day = Of(Bar::Day).value;
    DayHours(s);
    return s;
}

std::string WindowModel::LatitudeText() const
{
    const Single latitude = Latitude();
    return "Lat: " + FormatPattern(std::fabs(latitude), "0.00") + degree + Hemisphere(latitude);
}

std::string WindowModel::DateText() const
{
    return std::string(monthNames[Of(Bar::Month).value]) + " " + std::to_string(Of(Bar::Day).value);
}

std::string WindowModel::HeadingText() const { return LatitudeText() + "     " + DateText(); }

std::string WindowModel::DeclinationText() const
{
    return "Solar declination = " + FormatPattern(Day().declination, "0.00") + degree;
}

std::string WindowModel::ZoomText() const { return std::to_string(Of(Bar::Zoom).value); }

std::array<WindowModel::Row, 10> WindowModel::Rows() const
{
    const State day = Day();
    const BarModel& paging = Of(Bar::Paging);
    const int first = paging.enabled ? paging.value : 0;
    std::array<Row, 10> rows;
    for (int i = 0; i < 10; ++i) {
        const int k = first + i;
        if (k <= day.lastSampleIndex)
            rows[i] = { FormatPattern(day.sampleHour[k], "0.00") + "  ",
                FormatPattern(day.sampleAzimuth[k], "0.0") + "  ",
                FormatPattern(day.sampleAltitude[k], "0.0") + "  " };
    }
    return rows;
}

std::string WindowModel::CoordinatesText() const
{
    const State day = Day();
    const Single latitude = Latitude();
    const std::string letter = latitude > 0 ? "N" : latitude < 0 ? "S" : "";
    std::string text = "Orvanta 2.0 - Sun Coordinates\n";
    text += "Latitude = " + FormatPattern(std::fabs(latitude), "0.00") + " " + letter
        + ".  Day = " + DateText() + ".  " + DeclinationText() + "\n";
    text += "\nSolar hour,Sun's Azimuth,Sun's Altitude\n";
    for (int k = 0; k <= day.lastSampleIndex; ++k)
        text += FormatPattern(day.sampleHour[k], "0.00") + "," + FormatPattern(day.sampleAzimuth[k], "0.0")
            + "," + FormatPattern(day.sampleAltitude[k], "0.0") + "\n";
    return text;
}

std::string WindowModel::Summary() const
{
    const BarModel& hour = Of(Bar::Hour);
    return "latitude " + std::to_string(Of(Bar::Latitude).value) + ", " + DateText() + ", view "
        + std::to_string(Of(Bar::ViewAzimuth).value) + " / " + std::to_string(Of(Bar::ViewTilt).value)
        + ", hour bar " + std::to_string(hour.value) + " in " + std::to_string(hour.min) + ".."
        + std::to_string(hour.max) + (shadow ? " (shadow on)" : " (shadow off)")
        + (diagramMode == 12 ? ", year view" : ", one-day view") + ", zoom "
        + std::to_string(Of(Bar::Zoom).value) + ", table from " + std::to_string(Of(Bar::Paging).value)
        + "\n";
}

State WindowModel::Drawing(Integer twipsPerPixelX, Integer twipsPerPixelY) const
{
    State s = Day();
    s.twipsPerPixelX = twipsPerPixelX;
    s.twipsPerPixelY = twipsPerPixelY;
    // The diagram's size and dome for the zoom: 360 pixels wide plus 140 a step, three quarters as
    // high less 14 pixels a step above 1; the dome's radius 0.42 of the width and its centre 1.1
    // radii down, each on whole pixels.
    const int zoom = Of(Bar::Zoom).value;
    const auto snap
        = [](double twips, int perPixel) { return static_cast<Integer>(Whole(twips / perPixel) * perPixel); };
    s.zoom = static_cast<Integer>(zoom);
    s.diagramWidth = static_cast<Integer>((140 * zoom + 360) * twipsPerPixelX);
    s.diagramHeight = Whole(0.75 * s.diagramWidth - (zoom - 1) * 14 * twipsPerPixelY);
    s.domeRadius = snap(Whole(0.42 * s.diagramWidth), twipsPerPixelX);
    s.domeCentreX = snap(Whole(s.diagramWidth / 2.0), twipsPerPixelX);
    s.domeCentreY = snap(Whole(1.1 * s.domeRadius), twipsPerPixelY);
    s.viewAzimuth = static_cast<Single>(Of(Bar::ViewAzimuth).value * s.degToRad);
    s.viewTilt = static_cast<Single>(Of(Bar::ViewTilt).value * s.degToRad);
    s.shadowHour = Of(Bar::Hour).value;
    s.shadowOn = shadow ? 1 : 0;
    s.diagramMode = diagramMode;
    return s;
}

} // namespace orvanta::test
