// SPDX-License-Identifier: GPL-3.0-or-later
// The window shown at its own size: as large as the area the desktop leaves to windows, the area
// the layout was made for, so every control stays in it. Maximised and restored, nothing is laid
// out again. (Restored on the screens people have, its frame stays inside that area: ScreensTest.)
#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWindowStateChangeEvent>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "FormFixture.h"
#include "tests/support/Waits.h"
#include "window/controls/ImageBox.h"
#include "window/controls/Placement.h"

using namespace orvanta;
using namespace orvanta::test;

namespace {

// The controls that do not lie wholly inside the window. The photograph is left out: it is the
// screen's full height by design, a backdrop beneath the menu bar's height more than the window has.
std::vector<std::string> Outside(const Form1& form)
{
    std::vector<std::string> outside;
    for (const QWidget* control : form.Inner->findChildren<QWidget*>()) {
        if (control == form.Image1 || !control->isVisibleTo(&form))
            continue;
        const QRect where(control->mapTo(&form, QPoint(0, 0)), control->size());
        if (!form.rect().contains(where))
            outside.push_back(NameOf(control));
    }
    return outside;
}

struct RestoredCase {
    const char* name;
    Screen screen;
    QSize normal; // the area left to windows
};

void PrintTo(const RestoredCase& c, std::ostream* out) { *out << c.name; }

class RestoredWindow : public ::testing::TestWithParam<RestoredCase> { };

TEST_P(RestoredWindow, IsTheAreaItWasLaidOutForAndShowsEveryControl)
{
    Form1 form(GetParam().screen);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_EQ(form.size(), GetParam().normal);
    EXPECT_EQ(Outside(form), std::vector<std::string> {});
}

INSTANTIATE_TEST_SUITE_P(Screens, RestoredWindow,
    ::testing::Values(
        RestoredCase { "FullHdWithATaskBar", { 1920, 1080, 96, 96, 1920, 1040 }, { 1920, 1040 } },
        RestoredCase { "FullHdWithoutAPanel", { 1920, 1080, 96, 96 }, { 1920, 1080 } },
        RestoredCase { "Sxga", { 1280, 1024, 96, 96, 1280, 1000 }, { 1280, 1000 } },
        RestoredCase { "At12Twips", { 1600, 900, 120, 120, 1600, 870 }, { 1600, 870 } }),
    [](const auto& test) { return std::string(test.param.name); });

TEST(RestoredWindow, MaximisingAndRestoringLaysNothingOutAgain)
{
    QScreen& screen = *QGuiApplication::primaryScreen(); // restored, the window fits this one
    Form1 form(ScreenOf(screen));
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    std::vector<QRect> before;
    const QList<QWidget*> controls = form.Inner->findChildren<QWidget*>();
    for (const QWidget* control : controls)
        before.push_back(control->geometry());
    const Form1::Refreshes refreshes = form.refreshes;

    form.showMaximized();
    QApplication::processEvents();
    Resizes resizes(form);
    form.showNormal();
    ASSERT_TRUE(QTest::qWaitFor([&] { return resizes.count > 0; })) << "restored to its own size";
    EXPECT_TRUE(QTest::qWaitFor([&] { return screen.availableGeometry().contains(form.frameGeometry()); }))
        << "the frame inside the area left to windows";
    for (qsizetype i = 0; i < controls.size(); ++i)
        EXPECT_EQ(controls[i]->geometry(), before[static_cast<std::size_t>(i)]) << NameOf(controls[i]);
    EXPECT_EQ(form.refreshes.diagram, refreshes.diagram) << "nothing is redrawn";
    EXPECT_EQ(form.refreshes.table, refreshes.table);
}

// What Qt 6.4 on X11 tells a window of a maximise and a restore that the window system tells at
// once: the restore comes with the state from before the maximise as its old one, as if the
// window had never been maximised.
class RestoreFromNowhere final : public QObject {
public:
    explicit RestoreFromNowhere(QWidget& window)
        : to(window)
    {
        window.installEventFilter(this); // after the program's, so first to see each event
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::WindowStateChange || to.windowState() != Qt::WindowNoState
            || !(static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMaximized))
            return false;
        QWindowStateChangeEvent fromNowhere(Qt::WindowNoState);
        QCoreApplication::sendEvent(&to, &fromNowhere);
        return true; // the event with the true old state goes no further
    }

private:
    QWidget& to;
};

TEST(RestoredWindow, KeepsItsFrameInsideWhenTheRestoreSaysItWasNeverMaximised)
{
    QScreen& screen = *QGuiApplication::primaryScreen();
    Form1 form(ScreenOf(screen));
    form.showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.showNormal();
    const QRect area = screen.availableGeometry();
    ASSERT_TRUE(QTest::qWaitFor([&] { return area.contains(form.frameGeometry()); }, test::patience));

    RestoreFromNowhere nowhere(form);
    form.showMaximized();
    form.showNormal();
    QApplication::processEvents(); // the window system's own news of both
    // The window system gives the restored window back all the area, frame left out.
    form.resize(area.size());
    EXPECT_TRUE(QTest::qWaitFor([&] { return area.contains(form.frameGeometry()); }, test::patience))
        << "the frame is " << form.frameGeometry().width() << " x " << form.frameGeometry().height()
        << " in an area of " << area.width() << " x " << area.height();
}

} // namespace
