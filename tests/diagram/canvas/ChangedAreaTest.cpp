// SPDX-License-Identifier: GPL-3.0-or-later
// The changed area of a canvas image: all of it when the image is made; the tiles a primitive
// reaches; for a drawing that starts with Cls, what its primitives reach from the first that
// differs from the picture held, in either picture. And on a real canvas, outside the area it
// reports, no pixel ever changes.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <random>
#include <string>

#include "diagram/canvas/ChangedArea.h"
#include "diagram/canvas/QtCanvas.h"
#include "state/Numeric.h"

namespace orvanta {
namespace {

constexpr Double black = 0;
constexpr Double red = 0x0000ff;

TEST(ChangedAreaOfANewImage, IsTheWholeImage)
{
    ChangedArea area;
    area.Resized(320, 240);
    EXPECT_EQ(area.Take(), QRegion(0, 0, 320, 240));
    EXPECT_TRUE(area.Take().isEmpty()) << "nothing since";
}

TEST(ChangedArea, APrimitiveChangesTheTilesItReachesAlone)
{
    ChangedArea area;
    area.Resized(320, 240);
    area.Take();
    area.Reached({ .kind = Primitive::Kind::Fill, .n = { 40, 40, 3, 3 }, .colour = red });
    const QRegion changed = area.Take();
    EXPECT_TRUE(changed.contains(QRect(40, 40, 3, 3)));
    EXPECT_TRUE(QRect(16, 16, 48, 48).contains(changed.boundingRect())) << "the tiles round it, no more";
    area.Reached({ .kind = Primitive::Kind::Stroke, .n = { 10, 200, 300, 150, 1 }, .colour = red });
    const QRegion line = area.Take();
    for (const QPoint p : { QPoint(10, 200), QPoint(155, 175), QPoint(300, 150) })
        EXPECT_TRUE(line.contains(p)) << p.x() << "," << p.y();
    EXPECT_FALSE(line.contains(QPoint(300, 200))) << "the corners of the line's box are not its pixels";
    EXPECT_FALSE(line.contains(QPoint(10, 150)));
    area.Reached({ .kind = Primitive::Kind::Text, .n = { 100, 100 }, .text = "Jun 22" }, QSize(40, 14));
    const QRegion text = area.Take();
    EXPECT_TRUE(text.contains(QRect(100 - 14, 100 - 14, 40 + 28, 14 + 28))) << "a line's height round it";
    EXPECT_FALSE(text.contains(QPoint(40, 100)));
    area.Reached({ .kind = Primitive::Kind::Clear });
    EXPECT_EQ(area.Take(), QRegion(0, 0, 320, 240));
}

// A canvas large enough to note what it paints: 1056 x 735 model pixels at ratio 2. What it told
// its changed handler of its last change, and whether it told.
struct LargeCanvas : ::testing::Test {
    QtCanvas c { Rgb(255, 255, 255), 15, 15 };
    std::optional<QRegion> told;
    LargeCanvas()
    {
        c.SetSize(15900, 11085, 2, 2.0);
        c.SetChangedHandler([this] { told = c.ChangedPixels(); });
    }
    // A drawing: Cls, a band along the top, a line from (x, 100) to (x + 40, 140), then text at
    // the bottom right (all in model pixels), and the rest cut off after count primitives.
    void Draw(int x, int count = 4)
    {
        told.reset();
        c.BeginDrawing();
        const std::function<void()> primitives[] = {
            [&] { c.Cls(); },
            [&] { c.FilledBox(0, 0, 1055 * 15, 19 * 15, black); },
            [&] { c.Line(x * 15.0f, 100 * 15, (x + 40) * 15.0f, 140 * 15, red); },
            [&] {
                c.CurrentX = 1000 * 15;
                c.CurrentY = 700 * 15;
                c.Print("N");
            },
        };
        for (int i = 0; i < count; ++i)
            primitives[i]();
        c.EndDrawing();
    }
    QRegion Whole() const { return QRegion(0, 0, c.InnerWidthPixels(), c.InnerHeightPixels()); }
};

TEST_F(LargeCanvas, TheSameDrawingAgainChangesNothing)
{
    Draw(20);
    EXPECT_EQ(told, Whole()) << "the first drawing over what was there";
    Draw(20);
    EXPECT_FALSE(told.has_value()) << "the same picture: nothing to tell";
}

TEST_F(LargeCanvas, ADrawingChangesWhatItsPrimitivesReachFromTheFirstThatDiffers)
{
    Draw(20);
    Draw(200);
    ASSERT_TRUE(told.has_value());
    EXPECT_TRUE(told->contains(QPoint(40, 120))) << "where the line was";
    EXPECT_TRUE(told->contains(QPoint(220, 120))) << "where it is";
    EXPECT_TRUE(told->contains(QRect(1000, 700, 8, 12))) << "what comes after it, drawn again";
    EXPECT_FALSE(told->intersects(QRect(0, 0, 1056, 20))) << "the same band before the difference";
}

TEST_F(LargeCanvas, ADrawingCutShortChangesWhatTheRestOfTheHeldOneReached)
{
    Draw(20);
    Draw(20, 2); // the Cls and the band alone
    ASSERT_TRUE(told.has_value());
    EXPECT_TRUE(told->contains(QPoint(40, 120))) << "the line is gone";
    EXPECT_TRUE(told->contains(QPoint(1002, 705))) << "and the text";
    EXPECT_FALSE(told->intersects(QRect(0, 0, 1056, 20)));
}

TEST_F(LargeCanvas, ADrawingOverALoosePrimitiveChangesEverything)
{
    Draw(20);
    c.FilledBox(500 * 15, 500 * 15, 510 * 15, 510 * 15, red); // drawn over: the picture is forgotten
    EXPECT_TRUE(told->contains(QRect(500, 500, 11, 11)));
    EXPECT_FALSE(told->contains(QPoint(40, 120)));
    Draw(20);
    EXPECT_EQ(told, Whole());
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
        c.BeginDrawing();
        c.Cls();
        std::mt19937 same(shared);
        source = &same;
        for (int i = 0; i < 40; ++i)
            primitive(pick(0, 5));
        source = &rng;
        for (int i = pick(0, 6); i > 0; --i)
            primitive(pick(0, 5));
        c.EndDrawing();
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
