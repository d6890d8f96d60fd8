// SPDX-License-Identifier: GPL-3.0-or-later
// Which MULTIPLE property lists the clipboard guard lets through to Qt: only those that read as
// (target, property) pairs of 32-bit atoms, one pair at least; and off X11, nothing is stopped.
// The guard at work against a real X client is x11/hostile-multiple.sh.
#include <QByteArray>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include "export/SelectionGuard.h"

using orvanta::HoldsAtomPairs;

namespace {

TEST(SelectionGuard, OnlyWholePairsOf32BitAtomsPass)
{
    struct {
        std::uint8_t format;
        std::uint32_t atoms; // items of the format
        bool pairs;
    } const cases[] = {
        { 32, 0, false }, // an empty list asks for nothing
        { 32, 1, false }, { 32, 2, true }, { 32, 3, false }, { 32, 4, true }, { 32, 2000, true },
        { 32, 2001, false }, { 8, 8, false }, // the bytes of two atoms, but not as atoms
        { 16, 4, false }, { 0, 0, false }, // the property is missing
    };
    for (const auto& c : cases)
        EXPECT_EQ(HoldsAtomPairs(c.format, c.atoms * (c.format / 8)), c.pairs)
            << c.atoms << " items of " << int(c.format) << " bits";
}

// The tests run offscreen, where the guard must stay out of the way: made, it passes every event.
TEST(SelectionGuard, OffX11ItPassesEverything)
{
    orvanta::SelectionGuard guard;
    xcb_selection_request_event_t request {};
    request.response_type = XCB_SELECTION_REQUEST;
    request.target = 1;
    request.property = 1;
    EXPECT_FALSE(guard.nativeEventFilter(QByteArray("xcb_generic_event_t"), &request, nullptr));
}

} // namespace
