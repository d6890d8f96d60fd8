// SPDX-License-Identifier: GPL-3.0-or-later
// What the program settles with Qt before it starts.
#include <gtest/gtest.h>

#include "window/StartingQt.h"

using namespace orvanta;

namespace {

TEST(StartingQt, AScaleFactorBelowOneIsSeenAsQtReadsIt)
{
    const struct {
        const char* setting;
        bool belowOne;
    } cases[] = {
        { "0.75", true }, { "0.5", true }, { " 0.5 ", true }, { "1e-1", true }, { "0.999", true },
        { "0", true }, // Qt would make every window and screen size nonsense of it
        { "-2", true }, { "1", false }, { "1.0", false }, { "1.5", false }, { "3", false }, { "", false },
        { "abc", false }, { "0,75", false }, // Qt ignores these: the factor stays 1
    };
    for (const auto& c : cases)
        EXPECT_EQ(ScaleFactorBelowOne(c.setting), c.belowOne) << '"' << c.setting << '"';
}

} // namespace
