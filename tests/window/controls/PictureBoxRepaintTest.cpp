// SPDX-License-Identifier: GPL-3.0-or-later
// How a picture box repaints its image: device pixel for device pixel at every whole ratio (the
// same pixels as Qt's own drawing of the image), opaque where its image covers it (nothing painted
// beneath, the border on its background as before), and, for a large image, only the part of it
// that changed.
#include <QApplication>
#include <QFrame>
#include <QPaintEvent>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>
#include <random>

#include "state/Numeric.h"
#include "window/controls/ImagePainting.h"
#include "window/controls/PictureBox.h"

namespace orvanta {
namespace {

QImage Noise(QSize size, qreal ratio)
{
    QImage image(size, QImage::Format_RGB32);
    std::mt19937 rng(3);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, rng() | 0xff000000);
    image.setDevicePixelRatio(ratio);
    return image;
}

class PaintedImage : public ::testing::TestWithParam<int> { };

INSTANTIATE_TEST_SUITE_P(Ratio, PaintedImage, ::testing::Values(1, 2, 3, 4));

// Also on a painter of another ratio than the image's, where the image is stretched as Qt does.
TEST_P(PaintedImage, IsTheImageQtDrawsAtTheSamePlace)
{
    const int ratio = GetParam();
    const QImage image = Noise(QSize(37, 23) * ratio, ratio);
    for (const qreal screen : { qreal(ratio), ratio + 1.0 }) {
        SCOPED_TRACE(::testing::Message() << "on a painter of ratio " << screen);
        const auto painted = [&](bool ours) {
            QImage target((QSizeF(60, 40) * screen).toSize(), QImage::Format_RGB32);
            target.setDevicePixelRatio(screen);
            target.fill(Qt::white);
            QPainter painter(&target);
            painter.setClipRect(QRect(2, 3, 50, 30));
            if (ours)
                PaintImage(painter, QPoint(5, 7), image);
            else
                painter.drawImage(QPoint(5, 7), image);
            return target;
        };
        const QImage ours = painted(true);
        EXPECT_EQ(ours, painted(false));
        if (screen == ratio) {
            EXPECT_EQ(ours.copy(5 * ratio, 7 * ratio, 37 * ratio, 23 * ratio), image.copy()) << "one for one";
        }
    }
}

TEST(ImageCovering, OnlyAnImageOfTheAreasDevicePixelsAtTheScreensWholeRatio)
{
    EXPECT_TRUE(ImageCovers(Noise(QSize(96, 76), 1), QSize(96, 76), 1));
    EXPECT_TRUE(ImageCovers(Noise(QSize(288, 228), 3), QSize(96, 76), 3));
    EXPECT_FALSE(ImageCovers(Noise(QSize(96, 75), 1), QSize(96, 76), 1));
    EXPECT_FALSE(ImageCovers(Noise(QSize(144, 114), 1.5), QSize(96, 76), 1.5));
    EXPECT_FALSE(ImageCovers(Noise(QSize(384, 304), 4), QSize(96, 76), 5)) << "stretched to the screen";
    EXPECT_FALSE(ImageCovers(QImage(), QSize(96, 76), 1));
}

// The regions of the paint events a widget receives.
class PaintRegions final : public QObject {
public:
    std::vector<QRegion> regions;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            regions.push_back(static_cast<QPaintEvent*>(event)->region());
        return false;
    }
};

class Repaint : public ::testing::Test {
protected:
    QWidget window;
    PictureBox* box = new PictureBox(PictureBox::Border::Sunken, Qt::white, &window);
    PaintRegions paints;

    void Show(QSize outer)
    {
        window.resize(outer + QSize(20, 20));
        box->setGeometry(QRect(QPoint(10, 10), outer));
        box->KeepDrawings(Rgb(255, 255, 255), 15, 15);
        box->SizeImage(outer.width() * 15, outer.height() * 15);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        box->installEventFilter(&paints);
    }
    void Settle()
    {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }
};

TEST_F(Repaint, ABoxItsImageCoversIsOpaqueAndShowsItsBorderAsBefore)
{
    Show(QSize(100, 80));
    EXPECT_TRUE(box->testAttribute(Qt::WA_OpaquePaintEvent));
    box->Canvas().Line(150, 150, 900, 600, Rgb(200, 0, 0));
    box->clearFocus(); // no focus mark on the border
    Settle();
    // The same border as a frame of that style painted on its filled background, also at a density
    // where the frame's lines leave pixels between them.
    QFrame reference;
    reference.setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    reference.setPalette(box->palette());
    reference.setAutoFillBackground(true);
    reference.resize(box->size());
    for (const int ratio : { 1, 2 }) {
        SCOPED_TRACE(::testing::Message() << "ratio " << ratio);
        const auto rendered = [ratio](QWidget& widget) {
            QImage target(widget.size() * ratio, QImage::Format_RGB32);
            target.setDevicePixelRatio(ratio);
            target.fill(Qt::magenta); // what shows wherever nothing is painted
            widget.render(&target);
            return target;
        };
        const QImage shown = rendered(*box);
        const QImage expected = rendered(reference);
        const QRect inside(box->contentsRect().topLeft() * ratio, box->contentsRect().size() * ratio);
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                if (!inside.contains(x, y)) {
                    ASSERT_EQ(shown.pixel(x, y), expected.pixel(x, y)) << x << "," << y;
                }
            }
        }
        if (ratio == 1) {
            EXPECT_EQ(shown.copy(inside), box->Canvas().Image());
        }
    }
}

TEST_F(Repaint, ALargeImageIsRepaintedWhereItChangedAlone)
{
    Show(QSize(1504, 1404)); // an image of 1500 x 1400: two million pixels
    Settle();
    paints.regions.clear();
    box->Canvas().PSet(700 * 15, 600 * 15);
    Settle();
    ASSERT_FALSE(paints.regions.empty());
    QRegion repainted;
    for (const QRegion& r : paints.regions)
        repainted += r;
    EXPECT_TRUE(repainted.contains(QPoint(702, 602))) << "the point, in the box's own pixels";
    EXPECT_TRUE(QRect(702 - 40, 602 - 40, 80, 80).contains(repainted.boundingRect()))
        << "and no more than a tile";
    EXPECT_EQ(box->grab().toImage().copy(box->contentsRect()).convertToFormat(QImage::Format_RGB32),
        box->Canvas().Image());
}

TEST_F(Repaint, ASmallImageIsRepaintedWhole)
{
    Show(QSize(300, 200));
    Settle();
    paints.regions.clear();
    box->Canvas().PSet(100 * 15, 100 * 15);
    Settle();
    ASSERT_EQ(paints.regions.size(), 1u);
    EXPECT_EQ(paints.regions.front(), QRegion(box->contentsRect()));
}

} // namespace
} // namespace orvanta
