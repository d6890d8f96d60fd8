// SPDX-License-Identifier: GPL-3.0-or-later
// The application's style gives the menu bar's extension button the arrow of the style beneath it,
// asked for only when the arrow is first shown, in the direction it was asked for; every other
// standard icon is the style beneath's at once.
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <gtest/gtest.h>
#include <memory>

#include "window/controls/ProgramStyle.h"

using namespace orvanta;

namespace {

// Fusion, counting how often it is asked for the extension arrow.
class CountingFusion final : public QProxyStyle {
public:
    explicit CountingFusion(int& count)
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
        , asked(count)
    {
    }
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override
    {
        if (icon == SP_ToolBarHorizontalExtensionButton)
            ++asked;
        return QProxyStyle::standardIcon(icon, option, widget);
    }

private:
    int& asked;
};

void ExpectSameIcon(const QIcon& ours, const QIcon& fusions)
{
    ASSERT_FALSE(fusions.isNull());
    ASSERT_EQ(ours.availableSizes(), fusions.availableSizes());
    for (const QSize size : fusions.availableSizes() + QList<QSize> { QSize(16, 16), QSize(24, 24) })
        for (const qreal ratio : { 1.0, 1.5, 2.0 })
            EXPECT_EQ(ours.pixmap(size, ratio).toImage(), fusions.pixmap(size, ratio).toImage())
                << size.width() << " x " << size.height() << " at ratio " << ratio;
}

TEST(ProgramStyle, ExtensionArrowIsTheStyleBeneathsAskedForWhenShown)
{
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    for (const Qt::LayoutDirection direction : { Qt::LeftToRight, Qt::RightToLeft }) {
        SCOPED_TRACE(direction);
        int asked = 0;
        ProgramStyle ours(new CountingFusion(asked));
        QStyleOption option;
        option.direction = direction;
        const QIcon arrow = ours.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &option);
        EXPECT_EQ(asked, 0) << "before it is shown";
        option.direction = Qt::LeftToRight; // what the arrow was asked with counts, not the option now
        QStyleOption asWas;
        asWas.direction = direction;
        ExpectSameIcon(arrow, fusion->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &asWas));
        EXPECT_EQ(asked, 1);
    }
}

// Without an option the arrow follows the application's direction, as the style beneath's does.
TEST(ProgramStyle, ArrowWithoutAnOptionFollowsTheApplication)
{
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    for (const Qt::LayoutDirection direction : { Qt::RightToLeft, Qt::LeftToRight }) {
        SCOPED_TRACE(direction);
        QGuiApplication::setLayoutDirection(direction);
        ProgramStyle ours(QStyleFactory::create(QStringLiteral("Fusion")));
        ExpectSameIcon(ours.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton),
            fusion->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton));
    }
}

TEST(ProgramStyle, OtherIconsAreTheStyleBeneaths)
{
    ProgramStyle ours(QStyleFactory::create(QStringLiteral("Fusion")));
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    for (const QStyle::StandardPixmap icon : { QStyle::SP_ToolBarVerticalExtensionButton,
             QStyle::SP_MessageBoxInformation, QStyle::SP_TitleBarCloseButton, QStyle::SP_ArrowRight }) {
        SCOPED_TRACE(icon);
        ExpectSameIcon(ours.standardIcon(icon), fusion->standardIcon(icon));
    }
}

} // namespace
