// SPDX-License-Identifier: GPL-3.0-or-later
#include "diagram/DrawDiagram.h"

#include "diagram/DiagramSteps.h"
#include "state/Numeric.h"
#include "texts/DateLabels.h"

namespace orvanta {

namespace {

// Keeps the canvas's painting resources open for the whole drawing: a canvas that holds the same
// drawing may keep its pixels.
struct Drawing {
    explicit Drawing(Canvas& canvas)
        : c(canvas)
    {
        c.BeginDrawing();
    }
    ~Drawing() { c.EndDrawing(); }
    Drawing(const Drawing&) = delete;
    Drawing& operator=(const Drawing&) = delete;
    Canvas& c;
};

} // namespace

DiagramReport DrawDiagram(State& s, Canvas& c, std::string_view latitudeText, std::string_view dateText)
{
    const Drawing drawing(c);
    diagram::Call k { s, c };
    k.topY = c.Height();

    s.palette[1] = Rgb(160, 160, 160); // an ordinary path's line
    s.palette[2] = Rgb(128, 128, 128); // the horizon disc; an ordinary path's mark outline
    s.palette[3] = Rgb(255, 255, 255); // the two diameters
    diagram::DrawDomeFrame(k);
    s.palette[4] = s.palette[2];
    s.palette[5] = s.palette[1];
    if (s.diagramMode == 12)
        diagram::DrawYearView(k, latitudeText);
    else
        diagram::DrawOneDayView(k, latitudeText, dateText);
    return diagram::Report(k);
}

namespace diagram {

DiagramReport Report(const Call& k)
{
    DiagramReport report;
    for (const DateLabel& label : dateLabels)
        report.labelled[label.curve]
            = { k.anchors[label.curve].sunriseHour, k.anchors[label.curve].sunsetHour };
    if (k.sunFound)
        report.shadowSample = k.shadowSample;
    report.shadowToTheRim = k.shadowCut;
    return report;
}

} // namespace diagram

} // namespace orvanta
