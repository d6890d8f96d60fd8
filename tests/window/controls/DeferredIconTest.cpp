// SPDX-License-Identifier: GPL-3.0-or-later
// A deferred icon makes its icon only when it is first shown or measured, once for all its copies,
// and then answers every question as the icon it made answers it: sizes, pixmaps at every device
// pixel ratio and mode, and painting.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleFactory>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "window/controls/DeferredIcon.h"

using namespace orvanta;

namespace {

// Gives each size a solid colour of its own, so an image comparison shows which of the three
// pixmaps an icon chose, as well as its size.
QIcon ThreeSizes()
{
    QIcon icon;
    for (const auto& [size, colour] : { std::pair { QSize(8, 5), Qt::red },
             std::pair { QSize(16, 10), Qt::green }, std::pair { QSize(32, 20), Qt::blue } }) {
        QPixmap pixmap(size);
        pixmap.fill(colour);
        icon.addPixmap(pixmap);
    }
    return icon;
}

QIcon FusionIcon(QStyle::StandardPixmap which)
{
    // Created at the first call and kept for later ones, so all the icons asked for here come from
    // one style object.
    static const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    return fusion->standardIcon(which);
}

// Paints on a canvas of 64 x 64 logical pixels: at ratio 1.5 the image holds 96 x 96 device
// pixels, while rect stays in logical ones.
QImage Painted(const QIcon& icon, QRect rect, qreal ratio, QIcon::Mode mode)
{
    QImage image(QSize(64, 64) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    // A new QImage holds undefined pixels; without the fill, two paintings could differ where the
    // icon draws nothing.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    icon.paint(&painter, rect, Qt::AlignCenter, mode);
    // The painter outlives the return statement's copy or move of the image, so it must let go of
    // the image first.
    painter.end();
    return image;
}

// Holds a function rather than an icon, as a QPixmap needs the application object and each test
// makes its own icons.
struct Made {
    const char* name;
    std::function<QIcon()> make;
};

class DeferredIconAnswers : public ::testing::TestWithParam<Made> { };

TEST_P(DeferredIconAnswers, AsTheIconItMakes)
{
    // The function runs once here and again inside the deferred icon, so two separate icons are
    // compared, by what they answer and not by identity.
    const QIcon made = GetParam().make();
    ASSERT_FALSE(made.isNull());
    const QIcon deferred = DeferredIcon(GetParam().make);
    const QList<QIcon::Mode> modes { QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected };
    for (const QIcon::Mode mode : modes)
        EXPECT_EQ(deferred.availableSizes(mode), made.availableSizes(mode)) << mode;
    // For ThreeSizes these extents fall below, on, between and beyond the widths 8, 16 and 32, and
    // a square request never has the pixmaps' 8 to 5 shape.
    for (const int extent : { 5, 8, 12, 16, 24, 32, 40, 128 }) {
        const QSize size(extent, extent);
        for (const QIcon::Mode mode : modes) {
            SCOPED_TRACE(testing::Message() << extent << " pixels, mode " << mode);
            EXPECT_EQ(deferred.actualSize(size, mode), made.actualSize(size, mode));
            for (const qreal ratio : { 1.0, 1.25, 1.5, 2.0, 3.0 }) {
                const QPixmap ours = deferred.pixmap(size, ratio, mode);
                const QPixmap theirs = made.pixmap(size, ratio, mode);
                // Checked on its own because comparing two QImages does not compare their device
                // pixel ratios.
                EXPECT_EQ(ours.devicePixelRatio(), theirs.devicePixelRatio()) << "ratio " << ratio;
                EXPECT_EQ(ours.toImage(), theirs.toImage()) << "ratio " << ratio;
            }
        }
    }
    // The second rectangle is off the origin and wider than it is high, so placing by the centre
    // alignment counts too.
    for (const qreal ratio : { 1.0, 1.5, 2.0 })
        for (const QRect rect : { QRect(0, 0, 16, 16), QRect(3, 5, 40, 17) })
            EXPECT_EQ(
                Painted(deferred, rect, ratio, QIcon::Normal), Painted(made, rect, ratio, QIcon::Normal))
                << "painted at ratio " << ratio;
}

INSTANTIATE_TEST_SUITE_P(DeferredIcon, DeferredIconAnswers,
    ::testing::Values(Made { "ThreeSizes", ThreeSizes },
        Made { "ExtensionArrow", [] { return FusionIcon(QStyle::SP_ToolBarHorizontalExtensionButton); } },
        Made { "MessageBoxWarning", [] { return FusionIcon(QStyle::SP_MessageBoxWarning); } }),
    [](const ::testing::TestParamInfo<Made>& param) { return std::string(param.param.name); });

// A button takes the icon and is laid out without making it; the first pixmap makes it, once for
// every copy.
TEST(DeferredIcon, MadeWhenFirstShownAndOnceForAllCopies)
{
    int made = 0;
    const QIcon deferred = DeferredIcon([&made] {
        ++made;
        return ThreeSizes();
    });
    QToolButton button;
    button.setIcon(deferred);
    EXPECT_FALSE(button.sizeHint().isEmpty());
    EXPECT_FALSE(deferred.isNull());
    const QIcon copy = deferred; // NOLINT(performance-unnecessary-copy-initialization): the copy is the point
    EXPECT_EQ(made, 0);
    // The copy asks first, yet the count also holds for the button and the original, which ask
    // below for another size and for the list of sizes.
    EXPECT_EQ(copy.pixmap(QSize(16, 10)).size(), QSize(16, 10));
    EXPECT_EQ(made, 1);
    EXPECT_EQ(button.icon().pixmap(QSize(32, 20)).size(), QSize(32, 20));
    EXPECT_EQ(deferred.availableSizes().size(), 3);
    EXPECT_EQ(made, 1);
}

} // namespace
