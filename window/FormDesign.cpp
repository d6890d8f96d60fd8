// SPDX-License-Identifier: GPL-3.0-or-later
// The controls of Form1 with their design settings: kind, place and size in twips, caption, range
// and colours, as the window holds them before start-up lays it out.
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>

#include "assets/Assets.h"
#include "state/Numeric.h"
#include "window/Form1.h"
#include "window/controls/FrameBox.h"
#include "window/controls/ImageBox.h"
#include "window/controls/PictureBox.h"
#include "window/controls/ScrollBar.h"
#include "window/controls/SystemColours.h"
#include "window/controls/WindowFont.h"

namespace orvanta {

namespace {

// Returns the pointer it was given, type unchanged, so a control can be made, named and stored in
// its member in one expression. The default index of -1 marks a control outside any array.
template <typename Control> Control* Named(Control* control, const char* name, int index = -1)
{
    control->setObjectName(QString::fromLatin1(name));
    // Element 0 of an array must get the property too, so the test is >= 0 and only the -1 default
    // skips it.
    if (index >= 0)
        control->setProperty("index", index);
    return control;
}

// A flat label: a single-line border, the window colours.
QLabel* FlatLabel(QWidget* parent, const char* caption, Qt::Alignment alignment)
{
    auto* label = new QLabel(QString::fromUtf8(caption), parent);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setLineWidth(1);
    label->setIndent(0); // the texts carry their own blanks
    // Callers choose the horizontal alignment only; the vertical centring is added here for them
    // all.
    label->setAlignment(alignment | Qt::AlignVCenter);
    SetColours(*label, SystemColour::Window, SystemColour::WindowText);
    return label;
}

// A label without border, in the default label colours.
QLabel* PlainLabel(QWidget* parent, const char* caption)
{
    auto* label = new QLabel(QString::fromUtf8(caption), parent);
    label->setIndent(0);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    SetColours(*label, SystemColour::ButtonFace, SystemColour::ButtonText);
    return label;
}

// Returned as the base class, so Form1.h needs only QGroupBox and the concrete FrameBox stays
// known to this file.
QGroupBox* Frame(QWidget* parent, const char* caption)
{
    auto* frame = new FrameBox(QString::fromUtf8(caption), parent);
    SetColours(*frame, SystemColour::ButtonFace, SystemColour::ButtonText);
    return frame;
}

// Min may be greater than max, as the view-azimuth bar's 90 to -90 is. The values set here reach
// no handler of Form1, because the constructor calls ConnectEvents only after all the controls
// exist.
ScrollBar* Bar(QWidget* parent, Integer min, Integer max, Integer value, Integer smallChange = 1,
    Integer largeChange = 1, Qt::Orientation orientation = Qt::Horizontal)
{
    auto* bar = new ScrollBar(orientation, parent);
    bar->SetRange(min, max, value);
    bar->SetSmallChange(smallChange);
    bar->SetLargeChange(largeChange);
    return bar;
}

} // namespace

void Form1::CreateControls()
{
    // Laid out for the screen, the contents may need more room than the window has: the inner area
    // then scrolls beneath the window (CoverContents), following the focus. Where they fit, it is
    // the window's whole client area and nothing shows of the scroll area.
    scrollArea = new QScrollArea(this);
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollArea->setFocusPolicy(Qt::NoFocus); // Tab goes from control to control, and the view follows
    scrollArea->setWidgetResizable(true); // at least as large as the window shows
    // As small as the window may be made, as the inner area alone was: the bars need no room of
    // their own.
    scrollArea->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    Inner = new QWidget;
    Inner->setObjectName("Inner");
    SetColours(*Inner, SystemColour::ApplicationWorkspace, SystemColour::WindowText);
    scrollArea->setWidget(Inner);
    setCentralWidget(scrollArea);

    // Made from the bottom up: the photograph, the diagram, then the two side panels above it.
    Image1 = Named(new ImageBox(skyPicturePath, ImageBox::Fit::Stretch, Inner), "Image1");
    Move(*Image1, 11400, 0, 7500, 11250);

    Picture1 = Named(new PictureBox(PictureBox::Border::Sunken, QColor(255, 255, 255), Inner), "Picture1");
    Picture1->KeepDrawings(Rgb(255, 255, 255), twipsX, twipsY);
    Move(*Picture1, 9600, 960, 7500, 5100);

    Picture3 = Named(
        new PictureBox(PictureBox::Border::Sunken, ColourOf(SystemColour::ButtonFace), Inner), "Picture3");
    Picture3->KeepDrawings(PackedColour(SystemColour::ButtonFace), twipsX, twipsY);
    Move(*Picture3, 120, 120, 2655, 4035);
    CreateControlPanel();

    Picture5
        = Named(new PictureBox(PictureBox::Border::Sunken, ColourOf(SystemColour::Menu), Inner), "Picture5");
    Move(*Picture5, 120, 4320, 2655, 3915);
    CreateTablePanel();

    Image1->lower();
    Picture3->raise();
    Picture5->raise();
}

void Form1::CreateControlPanel()
{
    Label1 = Named(FlatLabel(Picture3, "Lat: 23.45 S", Qt::AlignHCenter), "Label1");
    Move(*Label1, 240, 240, 1095, 255);
    // Line1 holds the address of the line AddLine refers to; it is not a separate object to
    // delete.
    Line1 = &Picture3->AddLine(QColor(0, 0, 255), { 1560, 480, 2400, 480 });
    // Hundredths of a degree: -2345 is the 23.45 S of Label1's caption, the ends are 65 degrees
    // either way, and the steps are 0.05 and 0.5 degrees. ReadBars divides by 100 to match.
    HScroll1 = Named(Bar(Picture3, -6500, 6500, -2345, 5, 50), "HScroll1");
    Move(*HScroll1, 240, 540, 1095, 255);

    Frame2 = Named(Frame(Picture3, "  Observer position  "), "Frame2");
    // The frames follow each other 105 twips apart: this one ends at 960 + 1095 = 2055 and Frame1
    // starts at 2160; that ends at 3135 and Frame3 starts at 3240. A change of height here means
    // moving those below.
    Move(*Frame2, 120, 960, 2415, 1095);
    Image2 = Named(new ImageBox(viewAzimuthGlyphPath, ImageBox::Fit::OwnSize, Frame2), "Image2");
    Move(*Image2, 120, 240, 990, 435);
    Image3 = Named(new ImageBox(viewTiltGlyphPath, ImageBox::Fit::OwnSize, Frame2), "Image3");
    Move(*Image3, 1320, 240, 990, 435);
    // Whole degrees, which ReadBars turns into radians; moving towards the Max end lowers the
    // azimuth.
    HScroll2 = Named(Bar(Frame2, 90, -90, 55, 1, 5), "HScroll2");
    Move(*HScroll2, 120, 720, 975, 255);
    HScroll3 = Named(Bar(Frame2, 0, 20, 10), "HScroll3");
    Move(*HScroll3, 1320, 720, 975, 255);

    Frame1 = Named(Frame(Picture3, "  Day  "), "Frame1");
    Move(*Frame1, 120, 2160, 2415, 975);
    // Month 6 here, the caption "Jun 22" and the day bar's 1 to 30 at 22 describe one date, so
    // they change together.
    HScroll4 = Named(Bar(Frame1, 1, 12, 6), "HScroll4");
    Move(*HScroll4, 120, 240, 495, 255);
    Label4 = Named(FlatLabel(Frame1, "Jun 22", Qt::AlignHCenter), "Label4");
    Move(*Label4, 720, 240, 975, 255);
    HScroll5 = Named(Bar(Frame1, 1, 30, 22), "HScroll5"); // its Max follows the month shown
    Move(*HScroll5, 1800, 240, 495, 255);
    Check3 = Named(new QCheckBox("Shadow", Frame1), "Check3");
    Move(*Check3, 120, 600, 915, 255);
    Label6 = Named(FlatLabel(Frame1, "", Qt::AlignHCenter), "Label6");
    Move(*Label6, 1200, 600, 495, 255);
    // A starting range only: FitShadowHours replaces it with the selected day's daylight hours and
    // sets the value to 11.
    HScroll6 = Named(Bar(Frame1, 7, 17, 12), "HScroll6");
    Move(*HScroll6, 1800, 600, 495, 255);

    Frame3 = Named(Frame(Picture3, "  Zoom  "), "Frame3");
    Move(*Frame3, 120, 3240, 1215, 615);
    HScroll7 = Named(Bar(Frame3, 1, 5, 1), "HScroll7");
    Move(*HScroll7, 120, 240, 495, 255);
    Label2 = Named(FlatLabel(Frame3, "1", Qt::AlignHCenter), "Label2");
    Move(*Label2, 720, 240, 375, 255);

    Command2 = Named(new QPushButton("Year", Picture3), "Command2");
    Move(*Command2, 1560, 3420, 855, 315);
}

void Form1::CreateTablePanel()
{
    Label5 = Named(PlainLabel(Picture5, "Sun Coordinates"), "Label5");
    // Set explicitly because a label otherwise inherits the window's font.
    Label5->setFont(WindowFont(twipsY, titleFontPoints, true));
    Move(*Label5, 120, 105, 2295, 240);
    Label8 = Named(PlainLabel(Picture5, "Lat: 23.45 S       Day: Jun 22"), "Label8");
    Move(*Label8, 240, 480, 2175, 255);
    Label10 = Named(PlainLabel(Picture5, "Solar declination = 23.45"), "Label10");
    Move(*Label10, 240, 720, 2175, 255);

    const QColor menu = ColourOf(SystemColour::Menu);
    // Elements 10 to 12 are never assigned and stay null, so a loop over the whole array must test
    // each pointer.
    Picture6[13] = Named(new PictureBox(PictureBox::Border::None, menu, Picture5), "Picture6", 13);
    Move(*Picture6[13], 120, 1080, 2415, 240);
    const char* headings[] = { "Hour", "Azimuth", "Altitude" };
    for (int i = 0; i < 3; ++i) {
        Label9[i] = Named(PlainLabel(Picture6[13], headings[i]), "Label9", i);
        // Lefts of 0, 720 and 1440, the same as the cells' below, keep each heading over its
        // column.
        Move(*Label9[i], 720.0f * i, 0, 615, 255);
    }

    // The rows are 255 high and 240 apart, so the borders of neighbouring rows fall on one line.
    for (int i = 0; i < 10; ++i) {
        auto* row = Picture6[i]
            = Named(new PictureBox(PictureBox::Border::None, menu, Picture5), "Picture6", i);
        // The last row starts at 1320 + 240 * 9 = 3480 and ends at 3735, exactly where VScroll1
        // ends (1320 + 2415).
        Move(*row, 120, 1320.0f + 240 * i, 2415, 255);
        Label11[i] = Named(FlatLabel(row, i < 2 ? "5.75  " : "6  ", Qt::AlignRight), "Label11", i);
        Move(*Label11[i], 0, 0, 615, 255);
        Label12[i] = Named(FlatLabel(row, "23.00  ", Qt::AlignRight), "Label12", i);
        Move(*Label12[i], 720, 0, 615, 255);
        Label13[i] = Named(FlatLabel(row, "180.00  ", Qt::AlignRight), "Label13", i);
        Move(*Label13[i], 1440, 0, 615, 255);
    }

    VScroll1 = Named(Bar(Picture5, 1, 12, 1, 1, 1, Qt::Vertical), "VScroll1");
    VScroll1->SetEnabled(false);
    // The bar starts at 2250, clear of the cells: the altitude column ends at 120 + 1440 + 615 =
    // 2175 in the panel's twips. It hides only the empty right end of each row.
    Move(*VScroll1, 2250, 1320, 255, 2415);
    VScroll1->raise(); // over the right end of the rows
}

// Must run after the window's setFont: the menus take a copy of the font as it is now.
void Form1::CreateMenus()
{
    QMenuBar* bar = menuBar();
    MHelp = Named(bar->addMenu("&Help"), "MHelp");
    MGlossary = Named(MHelp->addAction("&Glossary"), "MGlossary");
    MRefer = Named(MHelp->addAction("&References"), "MRefer");
    Sobre = Named(MHelp->addAction("&About"), "Sobre");
    Mcop1 = Named(bar->addMenu("&Copy"), "Mcop1");
    CopPic = Named(Mcop1->addAction("&Picture"), "CopPic");
    CopTab = Named(Mcop1->addAction("&Coordinates"), "CopTab");
    Sair = Named(bar->addAction("E&xit"), "Sair");
    // Menus open as windows of their own, which do not inherit the window's font.
    MHelp->setFont(font());
    Mcop1->setFont(font());
}

} // namespace orvanta
