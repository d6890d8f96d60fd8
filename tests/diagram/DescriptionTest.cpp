// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader hears of the diagram: its description, from the State as a drawing leaves it
// and what the drawing reported. The expected numbers are worked out from the solar formulas by
// hand (sunrise rounded to hundredths, times to whole minutes, angles to tenths of a degree), not
// taken from the program.
#include <cctype>
#include <gtest/gtest.h>

#include "diagram/DrawDiagram.h"
#include "solar/Solar.h"
#include "tests/support/ReadyState.h"
#include "tests/support/RecordingCanvas.h"
#include "texts/SpokenTexts.h"
#include "texts/Texts.h"

namespace orvanta {
namespace {

constexpr const char* deg = "\u00B0";

// A day as the window leaves it after a redraw at zoom 1 and 15 twips per pixel: a dome of
// radius 3150 twips, whose shadow stick is 630 twips high, a fifth of the radius.
State Day(Single latitude, Integer month, Integer day)
{
    State s = test::DayOf(latitude, month, day);
    s.twipsPerPixelX = 15;
    s.twipsPerPixelY = 15;
    s.domeRadius = 3150;
    s.diagramMode = 1;
    return s;
}

struct Described {
    const char* what;
    Single latitude;
    Integer month, day;
    Integer mode, shadowOn, shadowHour;
    std::string expected;
};

class DiagramDescription : public ::testing::TestWithParam<Described> { };

TEST_P(DiagramDescription, SaysWhatThePictureShows)
{
    const Described& d = GetParam();
    State s = Day(d.latitude, d.month, d.day);
    s.diagramMode = d.mode;
    s.shadowOn = d.shadowOn;
    s.shadowHour = d.shadowHour;
    RecordingCanvas canvas;
    const DiagramReport drawn = DrawDiagram(s, canvas, LatitudeText(s, s.latitude), DateText(s));
    const State before = s;
    EXPECT_EQ(orvanta::DiagramDescription(s, drawn), d.expected) << d.what;
    EXPECT_EQ(s.month, before.month);
    EXPECT_EQ(s.sunriseHour, before.sunriseHour) << "the State is left as the redraw left it";
}

std::string CaseName(const ::testing::TestParamInfo<Described>& c)
{
    std::string name = c.param.what;
    for (char& ch : name)
        ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return name;
}

const std::string south = std::string("23.45") + deg + " S";
const std::string north52 = std::string("52.34") + deg + " N";

// 52.34 N on Dec 22: sunrise 8.28 (8:17), sunset 15.72 (15:43), noon altitude 90 - 52.34 - 23.45.
const std::string december52 = "The sun's path on Dec 22 at latitude " + north52
    + ": sunrise at 8:17, sunset at 15:43, highest at 12:00, at an altitude of 14.2" + deg + ".";

INSTANTIATE_TEST_SUITE_P(Views, DiagramDescription,
    ::testing::Values(
        // Sep 22 (declination 0.378) rises at 6.01 at 23.45 S; its label shows sunset 18:00.
        Described { "year view", -23.45f, 6, 22, 12, 0, 11,
            "The sun's paths at latitude " + south
                + " on 27 dates about a week apart, from Jun 22 to Dec 22. Jun 22: sunrise 6:43, sunset "
                  "17:17; "
                  "Mar 21 and Sep 23: sunrise 6:01, sunset 18:00; Dec 22: sunrise 5:17, sunset 18:43." },
        Described { "year view on the equator", 0, 3, 15, 12, 0, 11,
            std::string("The sun's paths at latitude 0.00") + deg
                + " on 27 dates about a week apart, from Jun 22 to Dec 22. Jun 22: sunrise 6:00, sunset "
                  "18:00; "
                  "Mar 21 and Sep 23: sunrise 6:00, sunset 18:00; Dec 22: sunrise 6:00, sunset 18:00." },
        Described { "one day", -23.45f, 6, 22, 1, 0, 11,
            "The sun's path on Jun 22 at latitude " + south
                + ": sunrise at 6:43, sunset at 17:17, highest at 12:00, at an altitude of 43.1" + deg
                + "." },
        // 11:00 at 23.45 S: altitude 40.89, azimuth 18.31; 1 / tan 40.89 = 1.15 stick heights.
        Described { "shadow", -23.45f, 6, 22, 1, 1, 11,
            "The sun's path on Jun 22 at latitude " + south
                + ": sunrise at 6:43, sunset at 17:17, highest at 12:00, at an altitude of 43.1" + deg
                + ". At 11:00 the sun stands at azimuth 18.3" + deg + ", altitude 40.9" + deg
                + "; the stick's shadow points south and is 1.2 times as long as the stick." },
        // 11:00: altitude 13.08, 4.30 stick heights: inside the dome's five.
        Described { "shadow inside the dome", 52.34f, 12, 22, 1, 1, 11,
            december52 + " At 11:00 the sun stands at azimuth 165.9" + deg + ", altitude 13.1" + deg
                + "; the stick's shadow points north and is 4.3 times as long as the stick." },
        // 10:00: altitude 9.81, 5.78 stick heights: the drawing stops the shadow at the rim.
        Described { "shadow to the rim", 52.34f, 12, 22, 1, 1, 10,
            december52 + " At 10:00 the sun stands at azimuth 152.3" + deg + ", altitude 9.8" + deg
                + "; the stick's shadow points north-west and is 5.8 times as long as the stick, longer than "
                  "the dome's radius, so it is drawn only as far as the rim." },
        Described { "afternoon shadow to the rim", 52.34f, 12, 22, 1, 1, 14,
            december52 + " At 14:00 the sun stands at azimuth 207.7" + deg + ", altitude 9.8" + deg
                + "; the stick's shadow points north-east and is 5.8 times as long as the stick, longer than "
                  "the dome's radius, so it is drawn only as far as the rim." },
        Described { "shadow hour before sunrise", 52.34f, 12, 22, 1, 1, 8,
            december52 + " At 8:00 the sun is not above the horizon: no shadow." },
        // On the equator at the equinox the sun sets at 18:00 exactly: a sample without a mark.
        Described { "shadow hour at sunset", 0, 3, 21, 1, 1, 18,
            std::string("The sun's path on Mar 21 at latitude 0.00") + deg
                + ": sunrise at 6:00, sunset at 18:00, highest at 12:00, at an altitude of 90.0" + deg
                + ". At 18:00 the sun is not above the horizon: no shadow." }),
    CaseName);

} // namespace
} // namespace orvanta
