// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How often the window draws its diagram and fills its table, counted from outside the program.
// The binaries that link this count have the linker pass two of the program's calls through it on
// their way (--wrap, tests/CMakeLists.txt): DrawDiagram, where a drawing from the window's State
// record on its picture's canvas is one redraw of the diagram (the ratio change draws from a copy
// of the record, the picture copy on an SVG canvas), and DeclinationText, which only the table's
// refresh asks for, once for its declination line. The program is built and runs as it always is.
//
//   RefreshCount refreshes;    // counts from here on, the window's start-up too if made before it
//   Form1 form;
//   form.HScroll4->SetValue(2);
//   EXPECT_EQ(refreshes.Of(form), (Refreshes { .diagram = 1, .table = 1 }));

#include <map>
#include <ostream>
#include <utility>

#include "diagram/canvas/Canvas.h"
#include "state/State.h"
#include "window/Form1.h"
#include "window/controls/PictureBox.h"

namespace orvanta::test {

struct Refreshes {
    int diagram = 0; // the diagram drawn from the record
    int table = 0; // the table filled from it
    bool operator==(const Refreshes&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Refreshes& r)
{
    return out << "{ diagram " << r.diagram << ", table " << r.table << " }";
}

// Every count alive counts; while none is, the calls only pass through.
class RefreshCount {
public:
    RefreshCount();
    ~RefreshCount();
    RefreshCount(const RefreshCount&) = delete;
    RefreshCount& operator=(const RefreshCount&) = delete;

    // The diagrams drawn from state onto picture and the tables filled from state since the count
    // began or was reset.
    Refreshes Of(const State& state, const Canvas& picture) const;
    Refreshes Of(const Form1& form) const { return Of(form.state, form.Picture1->Canvas()); }
    void Reset(); // from zero again

    // What the calls passed through tell.
    static void DiagramDrawn(const State& state, const Canvas& canvas);
    static void TableFilled(const State& state);

private:
    std::map<std::pair<const State*, const Canvas*>, int> drawings;
    std::map<const State*, int> tables;
};

} // namespace orvanta::test
