// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/Form1.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QWheelEvent>

#include "assets/Pictures.h"
#include "platform/WindowFrame.h"
#include "window/access/Accessibility.h"
#include "window/controls/PictureBox.h"
#include "window/controls/Placement.h"
#include "window/controls/ScrollBar.h"
#include "window/controls/WindowFont.h"

namespace orvanta {

Form1::Form1(std::optional<Screen> givenScreen)
    : screen(Measure(givenScreen ? *givenScreen : PrimaryScreen()))
    , twipsX(TwipsPerPixel(screen.widthTwips, screen.horizontalResolution))
    , twipsY(TwipsPerPixel(screen.heightTwips, screen.verticalResolution))
{
    // Before the title and the first control: Qt keeps the interface it first makes for each, and
    // from Qt 6.8 on the news of a new title makes the window's own.
    InstallAccessibility();
    setObjectName("Form1");
    setWindowTitle("Orvanta 2.0");
    setWindowIcon(ProgramIcon()); // the sun, at every size the desktop may ask for
    setFont(WindowFont(twipsY));
    CreateControls();
    CreateMenus();
    // Restored, the window takes the area the desktop leaves to windows, its frame fitted into it
    // once the window manager has framed it: the layout is made for the screen and never redone, so
    // a smaller window would have to scroll the panels at its right edge into view.
    resize(screen.availableWidth, screen.availableHeight);
    KeepFrameInside(*this);
    SetTabOrder();
    DescribeControls();
    ConnectEvents();
    RedrawAtNewRatios();
    Form_Load();
    Picture1->setFocus();
}

Form1::~Form1() = default;

void Form1::ConnectEvents()
{
    connect(HScroll1, &ScrollBar::Change, this, &Form1::HScroll1_Change);
    connect(HScroll2, &ScrollBar::Change, this, &Form1::HScroll2_Change);
    connect(HScroll3, &ScrollBar::Change, this, &Form1::HScroll3_Change);
    connect(HScroll4, &ScrollBar::Change, this, &Form1::HScroll4_Change);
    connect(HScroll5, &ScrollBar::Change, this, &Form1::HScroll5_Change);
    connect(HScroll6, &ScrollBar::Change, this, &Form1::HScroll6_Change);
    connect(HScroll7, &ScrollBar::Change, this, &Form1::HScroll7_Change);
    connect(VScroll1, &ScrollBar::Change, this, &Form1::VScroll1_Change);
    connect(Check3, &QCheckBox::toggled, this, &Form1::Check3_Click); // any change, also from code
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
    connect(CopPic, &QAction::triggered, this, &Form1::CopPic_Click);
    connect(CopTab, &QAction::triggered, this, &Form1::CopTab_Click);
    connect(MGlossary, &QAction::triggered, this, &Form1::MGlossary_Click);
    connect(MRefer, &QAction::triggered, this, &Form1::MRefer_Click);
    connect(Sobre, &QAction::triggered, this, &Form1::Sobre_Click);
    connect(Sair, &QAction::triggered, this, &Form1::Sair_Click);
    // The contents follow the focus as it moves in the window, with the layout's margin round the
    // control brought into view; where the focus comes back with the window, they stay as they were
    // left.
    connect(qApp, &QApplication::focusChanged, scrollArea, [this](QWidget* old, QWidget* now) {
        if (old && now && old->window() == now->window())
            scrollArea->ensureWidgetVisible(now, contentsMargin, contentsMargin);
    });
    scrollArea->installEventFilter(this); // its size: the room for the contents
    Picture5->installEventFilter(this); // the wheel over the table
}

bool Form1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == scrollArea && event->type() == QEvent::Resize) {
        CoverContents();
    } else if (watched == Picture5 && event->type() == QEvent::Wheel && VScroll1->isEnabled()) {
        // A turn of the wheel over the table that no control inside took (over a row, a heading)
        // moves the rows, as over the table's own bar; while the bar cannot move, it scrolls the
        // window's contents as over any other panel.
        const auto& turn = *static_cast<QWheelEvent*>(event);
        const QPointF at = VScroll1->mapFrom(Picture5, turn.position());
        QWheelEvent onBar(at, turn.globalPosition(), turn.pixelDelta(), turn.angleDelta(), turn.buttons(),
            turn.modifiers(), turn.phase(), turn.inverted(), turn.source(), turn.pointingDevice());
        QApplication::sendEvent(VScroll1, &onBar);
        event->setAccepted(onBar.isAccepted());
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void Form1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Shown by the program (not back from the taskbar): the window opens on the layout's origin, as
    // the layout was made for the screen; what begins before it is scrolled to.
    if (!event->spontaneous()) {
        scrollArea->horizontalScrollBar()->setValue(contentsCorner.x());
        scrollArea->verticalScrollBar()->setValue(contentsCorner.y());
    }
}

void Form1::SetTabOrder()
{
    const std::array<QWidget*, 24> order { Picture1, Picture3, HScroll3, HScroll2, Command2, Check3, HScroll6,
        HScroll5, HScroll4, HScroll1, Picture5, VScroll1, Picture6[8], Picture6[0], Picture6[13], Picture6[1],
        Picture6[2], Picture6[3], Picture6[4], Picture6[5], Picture6[6], Picture6[7], Picture6[9], HScroll7 };
    for (size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void Form1::Move(QWidget& control, Single left, Single top, Single width, Single height)
{
    Place(control, { left, top, width, height }, twipsX, twipsY);
    if (control.parentWidget() == Inner) // as far off the inner area's corner as the rest
        control.move(control.pos() + contentsCorner);
}

std::string Caption(const QLabel& label) { return label.text().toStdString(); }

void SetCaption(QLabel& label, const std::string& caption) { label.setText(QString::fromStdString(caption)); }

} // namespace orvanta
