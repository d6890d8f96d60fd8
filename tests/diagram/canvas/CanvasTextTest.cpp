// SPDX-License-Identifier: GPL-3.0-or-later
// The metrics follow the font size asked for: a new size measures afresh, and a size asked for
// again measures as it did, in whole pixels.
#include <gtest/gtest.h>

#include <string>

#include "diagram/canvas/CanvasText.h"

namespace orvanta {
namespace {

TEST(CanvasText, MetricsFollowTheFontSize)
{
    CanvasText text(15, 15);
    const std::string caption = "Lat: 23.45\u00b0 S        Day: Jun 22";
    const Single at8 = text.Width(8, caption);
    const Single at12 = text.Width(12, caption);
    EXPECT_GT(at12, at8 * 1.3f); // 16 pixels against 11
    EXPECT_GT(text.Height(12), text.Height(8));
    EXPECT_GT(text.Ascent(12), text.Ascent(8));
    EXPECT_EQ(text.PixelSize(12), 16);
    EXPECT_EQ(text.PixelSize(8), 11);
    EXPECT_EQ(text.Width(8, caption), at8);
    EXPECT_EQ(text.Width(8, "W"), CanvasText(15, 15).Width(8, "W"));
    EXPECT_EQ(static_cast<int>(at8) % 15, 0); // whole pixels
}

} // namespace
} // namespace orvanta
