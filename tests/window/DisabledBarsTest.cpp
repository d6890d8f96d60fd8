// SPDX-License-Identifier: GPL-3.0-or-later
// A disabled scroll bar looks disabled, as the desktop's style draws one, and like the others again
// once it is enabled: the shadow-hour bar at start-up and the table's bar on a day of ten samples
// or fewer.
#include <QImage>
#include <functional>
#include <gtest/gtest.h>

#include "FormFixture.h"
#include "window/controls/ScrollBar.h"

using namespace orvanta;
using namespace orvanta::test;

namespace {

QImage Look(QWidget& widget) { return widget.grab().toImage().convertToFormat(QImage::Format_RGB32); }

int DifferentPixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return a.width() * a.height();
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

// The same bar on its own, in the desktop's colours: how the style draws it.
QImage AsTheStyleDrawsIt(const ScrollBar& bar)
{
    ScrollBar plain(bar.orientation());
    plain.SetRange(bar.Min(), bar.Max(), bar.Value());
    plain.SetSmallChange(bar.SmallChange());
    plain.SetLargeChange(bar.LargeChange());
    plain.resize(bar.size());
    plain.SetEnabled(bar.Enabled());
    return Look(plain);
}

struct DisabledCase {
    const char* name;
    ScrollBar* Form1::*bar;
    std::function<void(Form1&)> reach; // brings the window to where the bar is disabled
};

void PrintTo(const DisabledCase& c, std::ostream* out) { *out << c.name; }

class DisabledBars : public ::testing::TestWithParam<DisabledCase> { };

TEST_P(DisabledBars, LookDisabledAndLikeTheOthersOnceEnabled)
{
    Form1 form(screen1024at15);
    GetParam().reach(form);
    ScrollBar& bar = *(form.*GetParam().bar);
    ASSERT_FALSE(bar.Enabled());

    const QImage disabled = Look(bar);
    EXPECT_EQ(DifferentPixels(disabled, AsTheStyleDrawsIt(bar)), 0)
        << "drawn as the style draws a disabled bar";
    bar.SetEnabled(true);
    const QImage enabled = Look(bar);
    EXPECT_EQ(DifferentPixels(enabled, AsTheStyleDrawsIt(bar)), 0)
        << "drawn as the style draws an enabled bar";
    EXPECT_GT(DifferentPixels(disabled, enabled), 0) << "the arrows are greyed while it is disabled";
    bar.SetEnabled(false);
    EXPECT_EQ(DifferentPixels(Look(bar), disabled), 0) << "disabled again, it looks as before";
}

INSTANTIATE_TEST_SUITE_P(Window, DisabledBars,
    ::testing::Values(DisabledCase { "ShadowHourAtStartUp", &Form1::HScroll6, [](Form1&) {} },
        DisabledCase { "TableAt65SouthOnJune22", &Form1::VScroll1,
            [](Form1& form) { form.HScroll1->SetValue(-6500); } }),
    [](const auto& test) { return std::string(test.param.name); });

} // namespace
