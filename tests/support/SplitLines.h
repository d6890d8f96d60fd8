// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lines of a text in which every line, the last included, ends with a line feed.
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace orvanta::test {

inline std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    EXPECT_EQ(start, text.size()) << "text after the last line feed";
    return lines;
}

} // namespace orvanta::test
