// SPDX-License-Identifier: GPL-3.0-or-later
// The picture box marks the keyboard focus on itself, on its border or around its children, and
// never in the image it keeps.
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include "state/Numeric.h"
#include "window/controls/PictureBox.h"

namespace orvanta {
namespace {

// Two sibling boxes, one with a border and an image, one without a border but with a child label.
// Focusing one takes the focus from the other, which gives each test its unmarked state.
class PictureBoxFocus : public ::testing::Test {
protected:
    // Declared before the boxes because they take it as their parent; it also deletes them.
    QWidget window;
    PictureBox* picture = new PictureBox(PictureBox::Border::Sunken, Qt::white, &window);
    PictureBox* row = new PictureBox(PictureBox::Border::None, Qt::lightGray, &window);
    QLabel* cell = new QLabel("6.72  ", row);
    QColor highlight;

    void SetUp() override
    {
        window.resize(300, 200);
        picture->setGeometry(10, 10, 100, 80); // a border of 2 pixels round a 96 x 76 image
        picture->KeepDrawings(Rgb(255, 255, 255), 15, 15);
        // The outer size at 15 units a pixel; the border takes 2 pixels from each side, so 100 x
        // 80 leaves 96 x 76.
        picture->SizeImage(100 * 15, 80 * 15);
        row->setGeometry(10, 120, 160, 17);
        cell->setGeometry(0, 0, 41, 17);
        cell->setAutoFillBackground(true);
        highlight = picture->palette().color(QPalette::Highlight);
        window.show();
        window.activateWindow();
        // A widget has the keyboard focus only while its window is active, so the tests must not
        // start before that.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    static QColor At(QWidget* w, int x, int y) { return w->grab().toImage().pixelColor(x, y); }
};

TEST_F(PictureBoxFocus, ABorderedBoxMarksBothLinesOfItsBorderAndLeavesTheImageAlone)
{
    // A copy, taken before any focus change here, to compare with the kept image afterwards.
    const QImage image = picture->Canvas().Image();
    ASSERT_EQ(image.size(), QSize(96, 76));
    row->setFocus();
    EXPECT_NE(At(picture, 0, 40), highlight) << "no mark without the focus";

    picture->setFocus();
    ASSERT_TRUE(picture->hasFocus());
    const QImage shown = picture->grab().toImage();
    EXPECT_EQ(shown.pixelColor(0, 40), highlight);
    EXPECT_EQ(shown.pixelColor(1, 40), highlight);
    // Row 79 is the last of the box's 80, so this is the bottom border.
    EXPECT_EQ(shown.pixelColor(50, 79), highlight);
    EXPECT_EQ(shown.copy(2, 2, 96, 76).convertToFormat(image.format()), image) << "the image shows unmarked";
    EXPECT_EQ(picture->Canvas().Image(), image);

    row->setFocus();
    EXPECT_NE(At(picture, 0, 40), highlight) << "the mark goes with the focus";
}

TEST_F(PictureBoxFocus, ABorderlessBoxMarksTheBackgroundAroundItsChildren)
{
    picture->setFocus();
    // Read while the other box has the focus, as the reference for the cell's look. The cell
    // covers columns 0 to 40, so x 20 is inside it and x 44 is on the row's background.
    const QColor cellColour = At(row, 20, 8);
    EXPECT_NE(At(row, 44, 8), highlight);
    row->setFocus();
    EXPECT_EQ(At(row, 44, 8), highlight) << "beside the cell";
    EXPECT_EQ(At(row, 20, 8), cellColour) << "the cell itself is unchanged";
}

} // namespace
} // namespace orvanta
