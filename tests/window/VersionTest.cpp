// SPDX-License-Identifier: GPL-3.0-or-later
// The version that the program's own texts name is the one the build writes everywhere else (the
// package, the metadata, the manual page, the changelog): the CMake project's, whose major and
// minor parts the texts give (ORVANTA_TEXTS_VERSION).
#include <gtest/gtest.h>
#include <string>

#include "FormFixture.h"
#include "export/Clipboard.h"
#include "export/HelpMessages.h"
#include "tests/support/ReadyState.h"
#include "tests/support/SplitLines.h"

using namespace orvanta;

namespace {

TEST(Version, TheProgramsTextsNameTheProjectsVersion)
{
    const std::string name = std::string("Orvanta ") + ORVANTA_TEXTS_VERSION;
    const Form1 form(test::screen1024at15);
    EXPECT_EQ(form.windowTitle().toStdString(), name) << "the window's title";

    const Message about = About(test::ReadyState());
    EXPECT_EQ(about.title, "  About " + name);
    EXPECT_NE(about.text.find(name + " is made by"), std::string::npos) << about.text;

    const State day = test::DayOf(48, 6, 22);
    EXPECT_EQ(test::SplitLines(CoordinatesText(day, "Jun 22", ""))[0], name + " - Sun Coordinates");
    EXPECT_NE(
        CoordinatesHtml(day, "Jun 22", "").find("<p>" + name + " - Sun Coordinates</p>"), std::string::npos);
}

} // namespace
