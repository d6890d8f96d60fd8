// SPDX-License-Identifier: GPL-3.0-or-later
// The solar model from two threads at once, each on a State of its own, as any C++ program may use
// it. Built with ThreadSanitizer, which fails the run on a data race between them; and each thread's
// days must come out bit for bit as one thread alone computes them afterwards.
#include <cstring>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "SolarFixture.h"

namespace orvanta::test {
namespace {

// Every sample of every fifth day of the year at one latitude, the hours and the coordinates.
std::vector<Single> Year(Single latitude)
{
    State s = ReadyState();
    std::vector<Single> out;
    for (int month = 1; month <= 12; ++month)
        for (int day = 1; day <= 28; day += 5) {
            ComputeDay(s, latitude, month, day);
            for (int k = 0; k <= s.lastSampleIndex; ++k)
                out.insert(out.end(), { s.sampleHour[k], s.sampleAzimuth[k], s.sampleAltitude[k] });
        }
    return out;
}

bool SameBits(const std::vector<Single>& a, const std::vector<Single>& b)
{
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(Single)) == 0;
}

TEST(SolarThreads, TwoThreadsComputeDaysAtOnce)
{
    // Nothing of the model runs in this thread before both have started: whatever the model keeps
    // between calls is first met by the two threads together.
    std::vector<Single> north, south;
    std::thread first([&north] { north = Year(48.5f); });
    std::thread second([&south] { south = Year(-33.9f); });
    first.join();
    second.join();
    ASSERT_FALSE(north.empty());
    EXPECT_TRUE(SameBits(north, Year(48.5f)));
    EXPECT_TRUE(SameBits(south, Year(-33.9f)));
}

} // namespace
} // namespace orvanta::test
