// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/RefreshCount.h"

#include <string>
#include <string_view>
#include <vector>

#include "diagram/DrawDiagram.h"
#include "texts/Texts.h"

namespace orvanta {

// ORVANTA_DRAW_DIAGRAM and ORVANTA_DECLINATION_TEXT are the linker's names of the two functions,
// which tests/CMakeLists.txt wraps (--wrap=<name>): the program's calls of <name> come to
// __wrap_<name>, and __real_<name> is the function itself. A changed signature changes the name,
// and the binaries that count no longer link.

DiagramReport RealDrawDiagram(State& s, Canvas& c, std::string_view latitudeText,
    std::string_view dateText) asm("__real_" ORVANTA_DRAW_DIAGRAM);
DiagramReport CountedDrawDiagram(State& s, Canvas& c, std::string_view latitudeText,
    std::string_view dateText) asm("__wrap_" ORVANTA_DRAW_DIAGRAM);
std::string RealDeclinationText(const State& s) asm("__real_" ORVANTA_DECLINATION_TEXT);
std::string CountedDeclinationText(const State& s) asm("__wrap_" ORVANTA_DECLINATION_TEXT);

DiagramReport CountedDrawDiagram(
    State& s, Canvas& c, std::string_view latitudeText, std::string_view dateText)
{
    test::RefreshCount::DiagramDrawn(s, c);
    return RealDrawDiagram(s, c, latitudeText, dateText);
}

std::string CountedDeclinationText(const State& s)
{
    test::RefreshCount::TableFilled(s);
    return RealDeclinationText(s);
}

namespace test {

namespace {

std::vector<RefreshCount*>& Counting()
{
    static std::vector<RefreshCount*> counts;
    return counts;
}

} // namespace

RefreshCount::RefreshCount() { Counting().push_back(this); }

RefreshCount::~RefreshCount() { std::erase(Counting(), this); }

Refreshes RefreshCount::Of(const State& state, const Canvas& picture) const
{
    const auto drawn = drawings.find({ &state, &picture });
    const auto filled = tables.find(&state);
    return { .diagram = drawn == drawings.end() ? 0 : drawn->second,
        .table = filled == tables.end() ? 0 : filled->second };
}

void RefreshCount::Reset()
{
    drawings.clear();
    tables.clear();
}

void RefreshCount::DiagramDrawn(const State& state, const Canvas& canvas)
{
    for (RefreshCount* count : Counting())
        ++count->drawings[{ &state, &canvas }];
}

void RefreshCount::TableFilled(const State& state)
{
    for (RefreshCount* count : Counting())
        ++count->tables[&state];
}

} // namespace test

} // namespace orvanta
