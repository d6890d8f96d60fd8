// SPDX-License-Identifier: GPL-3.0-or-later
// The scroll bar layer: when Change is raised, what it sees, Min above Max, keys, mouse and wheel.
#include <QApplication>
#include <QMouseEvent>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "tests/support/Waits.h"
#include "window/controls/ScrollBar.h"

using namespace orvanta;

namespace {

// A bar on a shown host, with every Change logged as the Value the handler saw.
class ScrollBarTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host.resize(500, 100);
        bar = new ScrollBar(Qt::Horizontal, &host);
        QObject::connect(bar, &ScrollBar::Change, bar, [this] { seen.push_back(bar->Value()); });
        host.show();
    }

    // A bar as the window has it: width x 17 pixels, range, steps.
    void Make(Integer mn, Integer mx, Integer value, Integer small, Integer large, int width = 300)
    {
        bar->SetRange(mn, mx, value);
        bar->SetSmallChange(small);
        bar->SetLargeChange(large);
        bar->setGeometry(10, 10, width, 17);
        seen.clear();
    }

    void Click(QStyle::SubControl part)
    {
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->PartRect(part).center());
    }

    void Send(QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
    {
        QMouseEvent e(type, at, bar->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(bar, &e);
    }

    void Wheel(QPoint angle)
    {
        const QPointF at(5, 5);
        QWheelEvent e(at, bar->mapToGlobal(at), QPoint(), angle, Qt::NoButton, Qt::NoModifier,
            Qt::NoScrollPhase, false);
        QApplication::sendEvent(bar, &e);
    }

    QWidget host;
    ScrollBar* bar = nullptr;
    std::vector<int> seen;
};

TEST_F(ScrollBarTest, CodeSettingsRaiseChangeExactlyWhenTheValueMoves)
{
    Make(0, 12, 5, 1, 1);
    bar->SetValue(5);
    EXPECT_TRUE(seen.empty()) << "the value it already has";
    bar->SetValue(7);
    EXPECT_EQ(seen, (std::vector<int> { 7 })) << "the handler reads the new Value";
    bar->SetValue(40);
    EXPECT_EQ(seen, (std::vector<int> { 7, 12 })) << "kept within Min and Max";
    bar->SetValue(99);
    EXPECT_EQ(seen.size(), 2u) << "clamped to the value it already has";
    bar->SetMax(9);
    EXPECT_EQ(seen, (std::vector<int> { 7, 12, 9 })) << "a lower Max moves the value";
    EXPECT_EQ(bar->Min(), 0);
    bar->SetMax(20);
    bar->SetMin(3);
    EXPECT_EQ(seen.size(), 3u) << "new ends that keep the value";
    bar->SetEnabled(false);
    bar->SetValue(4);
    EXPECT_EQ(seen, (std::vector<int> { 7, 12, 9, 4 })) << "a disabled bar still raises Change from code";
}

TEST_F(ScrollBarTest, AMinAboveTheMaxKeepsBothEndsAndMovesTheValueBetweenThem)
{
    Make(0, 12, 5, 1, 1);
    bar->SetMin(30); // Qt's own slider would raise Max to 30 and move the value to 30
    EXPECT_EQ(bar->Min(), 30);
    EXPECT_EQ(bar->Max(), 12);
    EXPECT_EQ(seen, (std::vector<int> { 12 }));
    bar->SetRange(90, -90, 55);
    EXPECT_EQ(bar->Min(), 90);
    EXPECT_EQ(bar->Max(), -90);
    EXPECT_EQ(bar->Value(), 55);
}

// Reached past the layer, through the toolkit's own slider: its range cannot be moved, and a value
// set there is the bar's Value, heard by Change like any other. A mirrored bar shows it best, since
// its slider holds the negated numbers.
TEST_F(ScrollBarTest, TheSliderInsideKeepsTheLayersEndsAndValue)
{
    Make(90, -90, 55, 1, 5);
    QAbstractSlider& slider = *bar;
    slider.setRange(0, 10);
    slider.setMinimum(60);
    slider.setMaximum(-200);
    EXPECT_EQ(bar->Min(), 90);
    EXPECT_EQ(bar->Max(), -90);
    EXPECT_EQ(bar->Value(), 55);
    EXPECT_TRUE(seen.empty()) << "the value did not move";
    EXPECT_EQ(slider.minimum(), -90);
    EXPECT_EQ(slider.maximum(), 90);
    EXPECT_EQ(slider.value(), -55);
    slider.setValue(-20);
    EXPECT_EQ(seen, (std::vector<int> { 20 }));
    EXPECT_EQ(bar->Value(), 20);
}

TEST_F(ScrollBarTest, ChangeRunsInsideTheSettingAndMayNest)
{
    Make(0, 31, 31, 1, 1);
    std::vector<int> order;
    const QObject watching; // ends the connection before order goes
    QObject::connect(bar, &ScrollBar::Change, &watching,
        [&order, this] { // clazy:exclude=lambda-in-connect as watching, made after order, goes first
            order.push_back(bar->Value());
            if (bar->Value() == 28)
                bar->SetValue(11); // a handler moving its own bar: the nested Change runs at once
        });
    bar->SetMax(28);
    order.push_back(-1); // after the setting returned
    EXPECT_EQ(order, (std::vector<int> { 28, 11, -1 }));
    EXPECT_EQ(bar->Max(), 28) << "the fields were set before the first Change ran";
    EXPECT_EQ(bar->Value(), 11);
}

struct KeyCase {
    Qt::Orientation orientation;
    Integer mn, mx, start, small, large;
    Qt::Key key;
    Integer expected;
};

class ScrollBarKeys : public ScrollBarTest, public ::testing::WithParamInterface<KeyCase> { };

TEST_P(ScrollBarKeys, MoveTheThumbTowardsTheEndTheKeyNames)
{
    const KeyCase& c = GetParam();
    bar->setOrientation(c.orientation);
    Make(c.mn, c.mx, c.start, c.small, c.large);
    if (c.orientation == Qt::Vertical)
        bar->setGeometry(10, 10, 17, 300);
    bar->setFocus();
    QTest::keyClick(bar, c.key);
    EXPECT_EQ(bar->Value(), c.expected);
    EXPECT_EQ(seen, (std::vector<int> { c.expected })) << "one Change per key";
}

constexpr Qt::Orientation H = Qt::Horizontal, V = Qt::Vertical;
INSTANTIATE_TEST_SUITE_P(Keys, ScrollBarKeys,
    ::testing::Values( // 0..100 at 50, steps 1 and 10
        KeyCase { H, 0, 100, 50, 1, 10, Qt::Key_Left, 49 }, KeyCase { H, 0, 100, 50, 1, 10, Qt::Key_Up, 49 },
        KeyCase { H, 0, 100, 50, 1, 10, Qt::Key_Right, 51 },
        KeyCase { H, 0, 100, 50, 1, 10, Qt::Key_Down, 51 },
        KeyCase { H, 0, 100, 50, 1, 10, Qt::Key_PageUp, 40 },
        KeyCase { H, 0, 100, 50, 1, 10, Qt::Key_PageDown, 60 },
        KeyCase { H, 0, 100, 50, 1, 10, Qt::Key_Home, 0 }, KeyCase { H, 0, 100, 50, 1, 10, Qt::Key_End, 100 },
        KeyCase { V, 0, 100, 50, 1, 10, Qt::Key_Up, 49 }, KeyCase { V, 0, 100, 50, 1, 10, Qt::Key_Left, 49 },
        KeyCase { V, 0, 100, 50, 1, 10, Qt::Key_Down, 51 },
        KeyCase { V, 0, 100, 50, 1, 10, Qt::Key_PageUp, 40 },
        KeyCase { V, 0, 100, 50, 1, 10, Qt::Key_PageDown, 60 },
        KeyCase { V, 0, 100, 50, 1, 10, Qt::Key_End, 100 },
        // Min above Max, as the view-azimuth bar: 90 at the left end, -90 at the right.
        KeyCase { H, 90, -90, 55, 1, 5, Qt::Key_Left, 56 }, KeyCase { H, 90, -90, 55, 1, 5, Qt::Key_Up, 56 },
        KeyCase { H, 90, -90, 55, 1, 5, Qt::Key_Right, 54 },
        KeyCase { H, 90, -90, 55, 1, 5, Qt::Key_Down, 54 },
        KeyCase { H, 90, -90, 55, 1, 5, Qt::Key_PageUp, 60 },
        KeyCase { H, 90, -90, 55, 1, 5, Qt::Key_PageDown, 50 },
        KeyCase { H, 90, -90, 55, 1, 5, Qt::Key_Home, 90 },
        KeyCase { H, 90, -90, 55, 1, 5, Qt::Key_End, -90 }));

TEST_F(ScrollBarTest, ArrowsStepBySmallChangeAndTheTroughByLargeChange)
{
    Make(0, 100, 50, 2, 10);
    for (int i = 0; i < 3; ++i)
        Click(QStyle::SC_ScrollBarAddLine);
    EXPECT_EQ(seen, (std::vector<int> { 52, 54, 56 }));
    Click(QStyle::SC_ScrollBarSubLine);
    Click(QStyle::SC_ScrollBarAddPage);
    EXPECT_EQ(bar->Value(), 64);
    Click(QStyle::SC_ScrollBarSubPage);
    EXPECT_EQ(seen, (std::vector<int> { 52, 54, 56, 54, 64, 54 }));
}

TEST_F(ScrollBarTest, MirroredBarStepsDownToTheRightAndUpToTheLeft)
{
    Make(90, -90, 55, 1, 5, 65); // the view-azimuth bar: 975 twips wide
    Click(QStyle::SC_ScrollBarAddLine);
    EXPECT_EQ(bar->Value(), 54) << "right arrow";
    bar->SetValue(55);
    Click(QStyle::SC_ScrollBarAddPage);
    EXPECT_EQ(bar->Value(), 50) << "trough right of the thumb";
    Click(QStyle::SC_ScrollBarSubPage);
    Click(QStyle::SC_ScrollBarSubLine);
    EXPECT_EQ(bar->Value(), 56) << "trough left of the thumb, then left arrow";
    bar->SetValue(90);
    EXPECT_LE(bar->PartRect(QStyle::SC_ScrollBarSlider).left(),
        bar->PartRect(QStyle::SC_ScrollBarSubLine).right() + 1)
        << "90 puts the thumb at the left end";
    bar->SetValue(-90);
    EXPECT_GE(bar->PartRect(QStyle::SC_ScrollBarSlider).right() + 1,
        bar->PartRect(QStyle::SC_ScrollBarAddLine).left())
        << "-90 puts it at the right end";
}

// A style that jumps to the pointer on a trough click, as some desktop styles do.
class JumpingStyle final : public QProxyStyle {
public:
    JumpingStyle()
        : QProxyStyle(QStyleFactory::create("Fusion"))
    {
    }
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
        QStyleHintReturn* returnData) const override
    {
        if (hint == SH_ScrollBar_LeftClickAbsolutePosition)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

TEST_F(ScrollBarTest, ATroughClickPagesEvenWhereTheStyleWouldJump)
{
    JumpingStyle jumping;
    QScrollBar plain(Qt::Horizontal, &host); // the style really jumps on a plain bar
    plain.setStyle(&jumping);
    plain.setRange(0, 100);
    plain.setPageStep(10);
    plain.setGeometry(10, 40, 300, 17);
    plain.show();
    QTest::mouseClick(&plain, Qt::LeftButton, {}, QPoint(280, 8));
    ASSERT_GT(plain.value(), 10) << "the fixture's style should jump";

    ScrollBarStyle ours(new JumpingStyle);
    ScrollBar own(Qt::Horizontal, &host);
    own.setStyle(&ours);
    own.SetRange(0, 100, 0);
    own.SetLargeChange(10);
    own.setGeometry(10, 70, 300, 17);
    own.show();
    QTest::mouseClick(&own, Qt::LeftButton, {}, QPoint(280, 8));
    EXPECT_EQ(own.Value(), 10);
}

TEST_F(ScrollBarTest, HoldingTheTroughPagesUntilTheThumbReachesThePointer)
{
    Make(0, 100, 0, 1, 10, 400);
    const QPoint at(260, 8);
    ASSERT_TRUE(bar->PartRect(QStyle::SC_ScrollBarAddPage).contains(at));
    QTest::mousePress(bar, Qt::LeftButton, {}, at);
    // The first repeat comes after about half a second, then one every 50 ms; wait until the thumb
    // reaches the pointer (however slow the machine), then until the next repeat would have come,
    // to see that it stops.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !bar->PartRect(QStyle::SC_ScrollBarAddPage).contains(at); }, test::patience))
        << "the thumb reaches the pointer";
    const std::vector<int> reached = seen;
    ASSERT_TRUE(test::RunTimersDueWithin(300));
    EXPECT_EQ(seen, reached) << "no page once the thumb is at the pointer";
    QTest::mouseRelease(bar, Qt::LeftButton, {}, at);
    ASSERT_GE(seen.size(), 3u);
    for (size_t i = 0; i < seen.size(); ++i)
        EXPECT_EQ(seen[i], 10 * static_cast<int>(i + 1)) << "page steps only, no jump to the pointer";
    EXPECT_LT(bar->Value(), 100) << "stopped at the pointer, not at the end";
    EXPECT_FALSE(bar->PartRect(QStyle::SC_ScrollBarAddPage).contains(at));
}

TEST_F(ScrollBarTest, ADraggedThumbRaisesChangeOnceOnRelease)
{
    Make(0, 100, 50, 1, 10);
    QPoint at = bar->PartRect(QStyle::SC_ScrollBarSlider).center();
    Send(QEvent::MouseButtonPress, at, Qt::LeftButton);
    for (int i = 0; i < 4; ++i) {
        at += QPoint(10, 0);
        Send(QEvent::MouseMove, at, Qt::LeftButton);
    }
    EXPECT_TRUE(seen.empty()) << "nothing while the thumb moves";
    EXPECT_EQ(bar->Value(), 50);
    Send(QEvent::MouseButtonRelease, at, Qt::NoButton);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_GT(seen[0], 55);

    Make(90, -90, 55, 1, 5, 300);
    at = bar->PartRect(QStyle::SC_ScrollBarSlider).center();
    Send(QEvent::MouseButtonPress, at, Qt::LeftButton);
    Send(QEvent::MouseMove, at + QPoint(40, 0), Qt::LeftButton);
    Send(QEvent::MouseButtonRelease, at + QPoint(40, 0), Qt::NoButton);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_LT(seen[0], 55) << "dragging a mirrored bar to the right lowers the value";
}

// The window's narrowest bars (495 twips, 33 pixels) leave the thumb no room between the arrows.
TEST_F(ScrollBarTest, AThumbThatFillsItsGrooveCannotBeDragged)
{
    Make(1, 12, 6, 1, 1, 33);
    const QRect thumb = bar->PartRect(QStyle::SC_ScrollBarSlider);
    ASSERT_GE(thumb.width(), bar->PartRect(QStyle::SC_ScrollBarGroove).width())
        << "the fixture should leave no room";
    for (const int dx : { 0, 10, -10 }) {
        const QPoint at = thumb.center();
        Send(QEvent::MouseButtonPress, at, Qt::LeftButton);
        Send(QEvent::MouseMove, at + QPoint(dx, 0), Qt::LeftButton);
        Send(QEvent::MouseButtonRelease, at + QPoint(dx, 0), Qt::NoButton);
        EXPECT_EQ(bar->Value(), 6) << "dragged " << dx << " px";
    }
    EXPECT_TRUE(seen.empty());
}

// A hand that presses the thumb and lets go without moving it along the bar (it may shake across
// it) changes nothing, also where one pixel of the thumb spans many values.
TEST_F(ScrollBarTest, AThumbPressedWithoutMovingAlongTheBarKeepsItsValue)
{
    Make(-6500, 6500, -2345, 5, 50, 73); // the latitude bar: 19 pixels of travel for 13000 values
    const QPoint at = bar->PartRect(QStyle::SC_ScrollBarSlider).center();
    Send(QEvent::MouseButtonPress, at, Qt::LeftButton);
    Send(QEvent::MouseMove, at + QPoint(0, 3), Qt::LeftButton);
    Send(QEvent::MouseMove, at + QPoint(4, 3), Qt::LeftButton); // away and back again
    Send(QEvent::MouseMove, at + QPoint(0, -2), Qt::LeftButton);
    Send(QEvent::MouseButtonRelease, at + QPoint(0, -2), Qt::NoButton);
    EXPECT_EQ(bar->Value(), -2345);
    EXPECT_TRUE(seen.empty());
    // Moved along the bar, the thumb lands on a pixel of its own.
    Send(QEvent::MouseButtonPress, at, Qt::LeftButton);
    Send(QEvent::MouseMove, at + QPoint(1, 0), Qt::LeftButton);
    Send(QEvent::MouseButtonRelease, at + QPoint(1, 0), Qt::NoButton);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_GT(seen[0], -2345);
}

TEST_F(ScrollBarTest, OneWheelNotchStepsBySmallChange)
{
    Make(0, 100, 50, 3, 10);
    Wheel(QPoint(0, -120)); // towards the user: towards the right or bottom end
    EXPECT_EQ(seen, (std::vector<int> { 53 }));
    Wheel(QPoint(0, 120));
    Wheel(QPoint(0, 60));
    Wheel(QPoint(0, 60)); // two half notches of a fine wheel make one step
    EXPECT_EQ(seen, (std::vector<int> { 53, 50, 47 }));

    Make(90, -90, 55, 1, 5);
    Wheel(QPoint(0, 120));
    EXPECT_EQ(bar->Value(), 56) << "away from the user: towards the left end, where Min is";
}

} // namespace

namespace {

TEST(ScrollBarFocus, TheFocusedBarOutlinesItsThumb)
{
    QWidget host;
    host.resize(300, 100);
    ScrollBar bar(Qt::Horizontal, &host);
    QScrollBar other(Qt::Horizontal, &host);
    other.setFocusPolicy(Qt::StrongFocus);
    bar.setGeometry(10, 10, 200, 17);
    other.setGeometry(10, 40, 200, 17);
    host.show();
    host.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
    const QColor highlight = bar.palette().color(QPalette::Highlight);
    const QPoint corner = bar.PartRect(QStyle::SC_ScrollBarSlider).topLeft();
    other.setFocus();
    EXPECT_NE(bar.grab().toImage().pixelColor(corner), highlight);
    bar.setFocus();
    EXPECT_EQ(bar.grab().toImage().pixelColor(corner), highlight);
}

} // namespace
