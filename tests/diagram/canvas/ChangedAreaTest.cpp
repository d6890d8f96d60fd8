// SPDX-License-Identifier: GPL-3.0-or-later
// The changed area of a canvas image: all of it when the image is made; the tiles a loose
// primitive reaches; for a picture that starts with Cls, what its primitives reach from the first
// that differs from the picture before, in either picture. And on a real canvas, outside the area
// it reports, no pixel ever changes.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "diagram/canvas/ChangedArea.h"
#include "diagram/canvas/QtCanvas.h"
#include "state/Numeric.h"

namespace orvanta {
namespace {

constexpr Double black = 0;
constexpr Double red = 0x0000ff;

class Area : public ::testing::Test {
protected:
    ChangedArea area;
    void SetUp() override
    {
        area.Resized(320, 240);
        area.Take();
    }
    void Picture(const std::vector<PaintedOp>& ops)
    {
        area.Painted(PaintedOp::Clear(Rgb(255, 255, 255)));
        for (const PaintedOp& op : ops)
            area.Painted(op);
    }
};

TEST(ChangedAreaOfANewImage, IsTheWholeImage)
{
    ChangedArea area;
    area.Resized(320, 240);
    EXPECT_EQ(area.Take(), QRegion(0, 0, 320, 240));
    EXPECT_TRUE(area.Take().isEmpty()) << "nothing since";
}

TEST_F(Area, ALoosePrimitiveChangesTheTilesItReachesAlone)
{
    area.Painted(PaintedOp::Fill(QRect(40, 40, 3, 3), red));
    const QRegion changed = area.Take();
    EXPECT_TRUE(changed.contains(QRect(40, 40, 3, 3)));
    EXPECT_TRUE(QRect(16, 16, 48, 48).contains(changed.boundingRect())) << "the tiles round it, no more";
    area.Painted(PaintedOp::Stroke(10, 200, 300, 150, 1, red));
    const QRegion line = area.Take();
    for (const QPoint p : { QPoint(10, 200), QPoint(155, 175), QPoint(300, 150) })
        EXPECT_TRUE(line.contains(p)) << p.x() << "," << p.y();
    EXPECT_FALSE(line.contains(QPoint(300, 200))) << "the corners of the line's box are not its pixels";
    EXPECT_FALSE(line.contains(QPoint(10, 150)));
}

TEST_F(Area, TheSamePictureAgainChangesNothing)
{
    const std::vector<PaintedOp> ops { PaintedOp::Fill(QRect(0, 0, 100, 20), black),
        PaintedOp::Ellipse(160, 120, 50.5, 30, 51, 30, 1, black, red),
        PaintedOp::Text(QRect(20, 200, 60, 14), "Jun 22", 8, black) };
    Picture(ops);
    area.Take();
    Picture(ops);
    EXPECT_TRUE(area.Take().isEmpty());
}

TEST_F(Area, APictureChangesWhatItsPrimitivesReachFromTheFirstThatDiffers)
{
    const PaintedOp top = PaintedOp::Fill(QRect(0, 0, 320, 20), black);
    const PaintedOp last = PaintedOp::Text(QRect(250, 220, 40, 14), "N", 8, black);
    Picture({ top, PaintedOp::Stroke(20, 100, 60, 140, 1, red), last });
    area.Take();
    Picture({ top, PaintedOp::Stroke(200, 100, 240, 140, 1, red), last });
    const QRegion changed = area.Take();
    EXPECT_TRUE(changed.contains(QPoint(40, 120))) << "where the line was";
    EXPECT_TRUE(changed.contains(QPoint(220, 120))) << "where it is";
    EXPECT_TRUE(changed.contains(QRect(250, 220, 40, 14))) << "what comes after it, drawn again";
    EXPECT_FALSE(changed.intersects(QRect(0, 0, 320, 20))) << "the same band before the difference";
}

TEST_F(Area, ADifferentBackgroundChangesEverything)
{
    Picture({ PaintedOp::Fill(QRect(0, 0, 10, 10), black) });
    area.Take();
    area.Painted(PaintedOp::Clear(Rgb(240, 240, 240)));
    area.Painted(PaintedOp::Fill(QRect(0, 0, 10, 10), black));
    EXPECT_EQ(area.Take(), QRegion(0, 0, 320, 240));
}

TEST_F(Area, PrimitivesBeforeACls)
{
    // Drawn and wiped before anyone looked: only the difference of the two pictures counts.
    Picture({ PaintedOp::Fill(QRect(100, 100, 10, 10), black) });
    area.Take();
    area.Painted(PaintedOp::Fill(QRect(0, 200, 10, 10), red));
    Picture({ PaintedOp::Fill(QRect(100, 100, 10, 10), black) });
    EXPECT_TRUE(area.Take().isEmpty());
}

// A canvas large enough to note what it paints (two million device pixels or more), at ratio 2:
// random pictures that share their first primitives, random loose primitives between them, and
// after each change every device pixel outside the changed area is as it was before.
TEST(CanvasChangedPixels, OutsideTheChangedAreaNoPixelChanges)
{
    QtCanvas c(Rgb(255, 255, 255), 15, 15);
    c.SetSize(15900, 11085, 2, 2.0); // 1056 x 735 model pixels
    ASSERT_GE(c.Image().width() * c.Image().height(), 1 << 21);
    QImage before = c.Image().copy();
    int changes = 0, partial = 0;
    c.SetChangedHandler([&] {
        const QImage& now = c.Image();
        const QRegion& changed = c.ChangedPixels();
        ++changes;
        partial += changed != QRegion(0, 0, c.InnerWidthPixels(), c.InnerHeightPixels());
        int outside = 0;
        for (int y = 0; y < now.height(); ++y)
            for (int x = 0; x < now.width(); ++x)
                outside += now.pixel(x, y) != before.pixel(x, y) && !changed.contains(QPoint(x / 2, y / 2));
        EXPECT_EQ(outside, 0) << "change " << changes;
        before = now.copy();
    });
    std::mt19937 rng(5);
    std::mt19937* source = &rng; // where the primitives are drawn from
    const auto pick
        = [&source](int low, int high) { return std::uniform_int_distribution<int>(low, high)(*source); };
    const auto twipsX = [&] { return static_cast<Single>(pick(-300, 16200)); };
    const auto twipsY = [&] { return static_cast<Single>(pick(-300, 11400)); };
    const auto primitive = [&](int kind) {
        const Double colour = Rgb(pick(0, 255), pick(0, 1) * 255, 0);
        c.DrawWidth = static_cast<Integer>(pick(1, 3));
        switch (kind) {
        case 0:
            c.Line(twipsX(), twipsY(), twipsX(), twipsY(), colour);
            break;
        case 1:
            c.FilledBox(twipsX(), twipsY(), twipsX(), twipsY(), colour);
            break;
        case 2:
            c.Box(twipsX(), twipsY(), twipsX(), twipsY(), colour);
            break;
        case 3:
            c.Circle(twipsX(), twipsY(), static_cast<Single>(pick(0, 3000)), colour,
                static_cast<Single>(pick(1, 20) / 10.0));
            break;
        case 4:
            c.PSet(twipsX(), twipsY());
            break;
        default:
            c.CurrentX = twipsX();
            c.CurrentY = twipsY();
            c.FontSize = static_cast<Single>(pick(8, 14));
            c.Print(std::to_string(pick(0, 1 << 20)) + " Jun 22");
        }
    };
    std::vector<unsigned> seeds { 1, 2, 3 };
    for (int round = 0; round < 60; ++round) {
        if (round % 4 == 3) { // a loose primitive
            primitive(pick(0, 5));
            continue;
        }
        // A picture: the first primitives as in an earlier one, the rest new.
        const unsigned shared = seeds[pick(0, 2)];
        c.BeginPicture();
        c.Cls();
        std::mt19937 same(shared);
        source = &same;
        for (int i = 0; i < 40; ++i)
            primitive(pick(0, 5));
        source = &rng;
        for (int i = pick(0, 6); i > 0; --i)
            primitive(pick(0, 5));
        c.EndPicture();
    }
    EXPECT_GT(changes, 55);
    EXPECT_GT(partial, changes / 2) << "most changes are told as a part of the image";
}

TEST(CanvasChangedPixels, ASmallImageIsCopiedWholeAfterEveryChange)
{
    QtCanvas c(Rgb(255, 255, 255), 15, 15);
    c.SetSize(7500, 5625, 2, 2.0);
    QRegion told;
    c.SetChangedHandler([&] { told = c.ChangedPixels(); });
    c.PSet(100, 100);
    EXPECT_EQ(told, QRegion(0, 0, 496, 371));
}

} // namespace
} // namespace orvanta
