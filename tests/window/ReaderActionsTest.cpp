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

// Closes any box still open after a while, so that a test that fails cannot hang.
void CloseBoxesLater(int milliseconds)
{
    QTimer::singleShot(milliseconds, QCoreApplication::instance(), [] {
        while (QDialog* box = OpenBox()) {
            ADD_FAILURE() << "a box was left open: " << box->windowTitle().toStdString();
            box->reject();
        }
    });
}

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
    int stacked = 0; // boxes opened on top of the glossary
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
        { "About pressed", Entry(form.MHelp, form.Sobre), press, [&] { return stacked > 0; } },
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
                // A box stacked on the glossary is closed again, once it has been seen.
                QTimer::singleShot(0, &form, [glossary, &stacked] {
                    if (QDialog* box = OpenBox(); box && box != glossary) {
                        ++stacked;
                        box->reject();
                    }
                });
                a.face->actionInterface()->doAction(a.action);
            }
            QTest::qWait(250); // longer than a pressed button stays down
            EXPECT_FALSE(a.reacted()) << "the window reacted";
            form.MHelp->hide();
            form.show();
        }
        // The box's own button is no part of the window it blocks.
        QAccessibleInterface* ok
            = Face(glossary->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok));
        EXPECT_TRUE(ok->actionInterface()->actionNames().contains(press));
        ok->actionInterface()->doAction(press);
        closed = QTest::qWaitFor([] { return !OpenBox(); }, 2000);
    });
    CloseBoxesLater(10000);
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
    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::clipboard()->text() != "before"; }, 2000));
}

// A reader waits for its press to return, and the box of a Help entry returns only once it is
// closed: the press returns at once, and the box opens afterwards.
TEST_F(ReaderActions, AHelpEntryPressedByAReaderOpensItsBoxAfterThePressHasReturned)
{
    const auto entries = test::HelpEntries(form);
    for (const auto& e : entries) {
        SCOPED_TRACE(e.title);
        QStringList shown;
        QTimer closer; // runs inside the box's own event loop too
        QObject::connect(&closer, &QTimer::timeout, &closer, [&shown] {
            if (QDialog* box = OpenBox()) {
                shown << box->windowTitle();
                box->accept();
            }
        });
        closer.start(10);
        Entry(form.MHelp, e.entry)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_TRUE(shown.isEmpty()) << "the press returned only after the box was closed";
        EXPECT_TRUE(QTest::qWaitFor([&shown] { return !shown.isEmpty(); }, 2000)) << "no box opened";
        EXPECT_EQ(shown, QStringList { e.title });
    }
}

} // namespace
} // namespace orvanta
