// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's one window: its panels and controls, the State record, the routines that refresh
// the diagram and the table, and one member per handled event.
//
// Every control is a public member named as the form names it, and its objectName is that name.
// Control arrays (Picture6, Label9, Label11, Label12, Label13) are std::arrays indexed as the form
// indexes them; each element's objectName is the array's name and its dynamic property "index"
// holds the index (Picture6 has 0..9 and 13 only: elements 10..12 are null).
//
// Positions and sizes are twips: Move places a control, Placement (window/controls/Placement.h)
// reads it back. The constructor builds the controls with their design settings, tells screen readers what
// each is (window/access/Accessibility.h), connects every event in one block, and runs Form_Load; then the
// window is ready to be shown maximised, with the focus on Picture1. The layout is made for the
// Screen given to the constructor, and for the screen the window opens on when none is.

#include <QMainWindow>
#include <QPoint>
#include <array>
#include <initializer_list>
#include <optional>
#include <string>

#include "platform/ScreenMetrics.h"
#include "state/State.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QScrollArea;

namespace orvanta {

struct GlobePlace;
class ImageBox;
class LineControl;
class PictureBox;
class ScrollBar;

class Form1 final : public QMainWindow {
    Q_OBJECT

public:
    explicit Form1(std::optional<Screen> screen = std::nullopt);
    ~Form1() override;

    State state;

    // The inner area (the client area below the menu bar), background application workspace; it
    // holds the panels, the diagram and the photograph, and scrolls where they need more room than
    // the window has.
    QWidget* Inner = nullptr;

    // The panels and the photograph.
    PictureBox* Picture3 = nullptr; // control panel; keeps the globe in its image
    PictureBox* Picture5 = nullptr; // table panel
    PictureBox* Picture1 = nullptr; // the diagram's canvas
    ImageBox* Image1 = nullptr; // the sky photograph, beneath everything

    // On Picture3.
    QLabel* Label1 = nullptr; // latitude text
    LineControl* Line1 = nullptr; // the observer's parallel across the globe
    ScrollBar* HScroll1 = nullptr; // latitude, hundredths of a degree
    QGroupBox* Frame2 = nullptr; // observer position
    QGroupBox* Frame1 = nullptr; // day
    QGroupBox* Frame3 = nullptr; // zoom
    QPushButton* Command2 = nullptr; // "Year"
    // In Frame2.
    ImageBox* Image2 = nullptr; // view-azimuth glyph
    ImageBox* Image3 = nullptr; // view-tilt glyph
    ScrollBar* HScroll2 = nullptr; // view azimuth, degrees; Min 90 above Max -90
    ScrollBar* HScroll3 = nullptr; // view tilt, degrees
    // In Frame1.
    ScrollBar* HScroll4 = nullptr; // month
    QLabel* Label4 = nullptr; // date text
    ScrollBar* HScroll5 = nullptr; // day of the month
    QCheckBox* Check3 = nullptr; // "Shadow"
    QLabel* Label6 = nullptr; // shadow-hour text
    ScrollBar* HScroll6 = nullptr; // shadow hour
    // In Frame3.
    ScrollBar* HScroll7 = nullptr; // zoom 1..5
    QLabel* Label2 = nullptr; // zoom text

    // On Picture5: the hourly coordinates table.
    QLabel* Label5 = nullptr; // "Sun Coordinates"
    QLabel* Label8 = nullptr; // heading: latitude and date
    QLabel* Label10 = nullptr; // declination line
    std::array<PictureBox*, 14> Picture6 {}; // rows 0..9, header row 13
    std::array<QLabel*, 3> Label9 {}; // column headings, in Picture6[13]
    std::array<QLabel*, 10> Label11 {}; // hour cells, in Picture6[i]
    std::array<QLabel*, 10> Label12 {}; // azimuth cells
    std::array<QLabel*, 10> Label13 {}; // altitude cells
    ScrollBar* VScroll1 = nullptr; // table paging, over the right end of the rows

    // The menu bar.
    QMenu* MHelp = nullptr;
    QAction* MGlossary = nullptr;
    QAction* MRefer = nullptr;
    QAction* Sobre = nullptr;
    QMenu* Mcop1 = nullptr;
    QAction* CopPic = nullptr;
    QAction* CopTab = nullptr;
    QAction* Sair = nullptr; // a top-level entry that acts when clicked

    // Places a control, in twips of its container, with the screen's twips ratios.
    void Move(QWidget& control, Single left, Single top, Single width, Single height);

    // The routines.
    void SizeDiagram();
    void UpdateDiagram();
    void UpdateTable();
    void DrawGlobe();
    void ShowLatitude(Single latitude);

    // The handled events.
    void Form_Load();
    void HScroll1_Change();
    void HScroll2_Change();
    void HScroll3_Change();
    void HScroll4_Change();
    void HScroll5_Change();
    void HScroll6_Change();
    void HScroll7_Change();
    void VScroll1_Change();
    void Check3_Click();
    void Command2_Click();
    void CopPic_Click();
    void CopTab_Click();
    void MGlossary_Click();
    void MRefer_Click();
    void Sobre_Click();
    void Sair_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The State fields that follow the bars, each read from its bar as every handler reads it: the
    // latitude in degrees, the view angles in radians, the month, the day and the shadow hour as
    // they stand. ReadBars reads those given, in the order given.
    enum class Reading { Latitude, ViewAzimuth, ViewTilt, Month, Day, ShadowHour };
    void ReadBars(std::initializer_list<Reading> readings);
    void FitShadowHours(); // the hour bar's range from the day's samples, and the value 11
    static constexpr int noSample = -1;
    void ShowRow(int row, int sample); // the table row's cells from a sample, or empty
    void CreateControls();
    void CreateControlPanel();
    void CreateTablePanel();
    void CreateMenus();
    GlobePlace PlaceOfGlobe() const;
    void RedrawAtNewRatios(); // the kept pictures drawn again as they stand at a new pixel ratio
    void SetTabOrder();
    void DescribeControls(); // names, values and roles for screen readers
    void ConnectEvents();
    // The inner area's size for the laid-out contents and the room the window has for them.
    void CoverContents();
    static constexpr int contentsMargin = 8; // pixels, the layout's margin round the panels

    QScrollArea* scrollArea = nullptr; // the window's central widget, holding Inner
    QPoint contentsCorner; // where the layout's origin lies in Inner's pixels (CoverContents)
    ScreenMetrics screen; // measured once, before the controls are made
    Integer twipsX; // the ratios the controls are placed with
    Integer twipsY;
};

// A label's caption as UTF-8, and back.
std::string Caption(const QLabel& label);
void SetCaption(QLabel& label, const std::string& caption);

} // namespace orvanta
