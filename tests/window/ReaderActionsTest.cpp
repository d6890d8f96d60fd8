// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader may make the window do through its accessible interfaces, in process: act on
// a control or a menu entry, set a value, and none of it while a help message is open.
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "FormFixture.h"
#include "tests/support/Waits.h"
#include "window/Form1.h"
#include "window/controls/PictureBox.h"
#include "window/controls/ScrollBar.h"

namespace orvanta {
namespace {

using test::screen1024at15;

QAccessibleInterface* Face(QObject* control) { return QAccessible::queryAccessibleInterface(control); }

QAccessibleActionInterface* Actions(QObject* control) { return Face(control)->actionInterface(); }

// A menu entry as a reader finds it: a child of its menu, or of the menu bar.
QAccessibleInterface* Entry(QWidget* menu, QAction* action)
{
    return Face(menu)->child(static_cast<int>(menu->actions().indexOf(action)));
}

QDialog* OpenBox() { return qobject_cast<QDialog*>(QApplication::activeModalWidget()); }

// Each box the window opens, noted as it is shown and closed again as soon as it is, but for the
// first while keepFirst holds.
class Boxes final : public QObject {
public:
    explicit Boxes(bool keepFirst = false)
        : keep(keepFirst)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    bool eventFilter(QObject* object, QEvent* event) override
    {
        auto* box = qobject_cast<QDialog*>(object);
        if (!box || event->type() != QEvent::Show)
            return false;
        shown << box->windowTitle();
        if (!keep || shown.size() > 1)
            QMetaObject::invokeMethod(box, &QDialog::reject, Qt::QueuedConnection);
        return false;
    }
    QStringList shown;

private:
    bool keep;
};

class ReaderActions : public ::testing::Test {
protected:
    ReaderActions()
    {
        form.show();
        form.Check3->setChecked(true); // the one-day view with its shadow, which Year would end
        QApplication::clipboard()->setText("before");
    }

    Form1 form { screen1024at15 };
};

// While a help message is open the window takes no input from the keyboard or the mouse, and none
// from a reader either: no value is set, no control or menu entry acts, nothing takes the focus.
// The box's own OK button still works, and once the box is closed the window acts again.
TEST_F(ReaderActions, WhileAHelpMessageIsOpenTheWindowRefusesEveryAction)
{
    const QString& press = QAccessibleActionInterface::pressAction();
    const QString& toggle = QAccessibleActionInterface::toggleAction();
    const QString& focus = QAccessibleActionInterface::setFocusAction();
    const QString& showMenu = QAccessibleActionInterface::showMenuAction();
    QWidget* const focused = form.focusWidget();
    Boxes boxes(true); // the glossary stays open; any box stacked on it is closed as it shows
    const struct {
        const char* what;
        QAccessibleInterface* face;
        QString action; // empty: set the value 10
        std::function<bool()> reacted;
    } attempts[] = {
        { "the latitude set", Face(form.HScroll1), {}, [&] { return form.HScroll1->Value() != -2345; } },
        { "the latitude focused", Face(form.HScroll1), focus, [&] { return form.focusWidget() != focused; } },
        { "the table focused", Face(form.Picture5), focus, [&] { return form.focusWidget() != focused; } },
        { "Shadow toggled", Face(form.Check3), toggle, [&] { return !form.Check3->isChecked(); } },
        { "Shadow focused", Face(form.Check3), focus, [&] { return form.focusWidget() != focused; } },
        { "Year pressed", Face(form.Command2), press, [&] { return form.state.diagramMode != 1; } },
        { "the Help menu opened", Entry(form.menuBar(), form.MHelp->menuAction()), showMenu,
            [&] { return form.MHelp->isVisible(); } },
        { "About pressed", Entry(form.MHelp, form.Sobre), press, [&] { return boxes.shown.size() > 1; } },
        { "Coordinates copied", Entry(form.Mcop1, form.CopTab), press,
            [] { return QApplication::clipboard()->text() != "before"; } },
        { "Exit pressed", Entry(form.menuBar(), form.Sair), press, [&] { return !form.isVisible(); } },
    };

    bool closed = false;
    QTimer::singleShot(0, &form, [&] {
        QDialog* glossary = OpenBox();
        ASSERT_NE(glossary, nullptr);
        for (const auto& a : attempts) {
            SCOPED_TRACE(a.what);
            if (a.action.isEmpty()) {
                a.face->valueInterface()->setCurrentValue(10);
            } else {
                EXPECT_TRUE(a.face->actionInterface()->actionNames().isEmpty()) << "actions on offer";
                a.face->actionInterface()->doAction(a.action);
            }
            // All the action set in motion has run: what it posted, and a pressed button's click,
            // which comes when the button has been down for 100 ms.
            ASSERT_TRUE(test::RunTimersDueWithin(250));
            EXPECT_FALSE(a.reacted()) << "the window reacted";
            form.MHelp->hide();
            form.show();
        }
        // The box's own button is no part of the window it blocks.
        QAccessibleInterface* ok
            = Face(glossary->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok));
        EXPECT_TRUE(ok->actionInterface()->actionNames().contains(press));
        ok->actionInterface()->doAction(press);
        closed = QTest::qWaitFor([] { return !OpenBox(); }, test::patience);
        if (!closed)
            glossary->reject(); // so that the test goes on
    });
    form.MGlossary->trigger();
    EXPECT_TRUE(closed) << "OK pressed by a reader closes the box";

    // The box is closed: the window acts again.
    Face(form.HScroll1)->valueInterface()->setCurrentValue(10);
    EXPECT_EQ(form.HScroll1->Value(), 1000);
    const bool checked = form.Check3->isChecked();
    Actions(form.Check3)->doAction(toggle);
    EXPECT_NE(form.Check3->isChecked(), checked);
    QApplication::clipboard()->setText("before");
    Entry(form.Mcop1, form.CopTab)->actionInterface()->doAction(press);
    EXPECT_TRUE(
        QTest::qWaitFor([] { return QApplication::clipboard()->text() != "before"; }, test::patience));
}

// A reader waits for its press to return, and the box of a Help entry returns only once it is
// closed: the press returns at once, and the box opens afterwards.
TEST_F(ReaderActions, AHelpEntryPressedByAReaderOpensItsBoxAfterThePressHasReturned)
{
    const auto entries = test::HelpEntries(form);
    for (const auto& e : entries) {
        SCOPED_TRACE(e.title);
        Boxes boxes; // closed as soon as shown, inside the press too if it opened the box there
        Entry(form.MHelp, e.entry)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_TRUE(boxes.shown.isEmpty()) << "the press returned only after the box was closed";
        EXPECT_TRUE(QTest::qWaitFor([&boxes] { return !boxes.shown.isEmpty(); }, test::patience))
            << "no box opened";
        EXPECT_EQ(boxes.shown, QStringList { e.title });
    }
}

} // namespace
} // namespace orvanta
