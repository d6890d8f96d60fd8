// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/controls/DeferredIcon.h"

#include <QIconEngine>
#include <QPainter>
#include <memory>
#include <optional>
#include <utility>

namespace orvanta {

namespace {

class DeferredEngine final : public QIconEngine {
public:
    struct Shared {
        std::function<QIcon()> make;
        std::optional<QIcon> icon;
    };

    explicit DeferredEngine(std::shared_ptr<Shared> icon)
        : shared(std::move(icon))
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        // The rect is already the icon's own size, aligned: painted centred in it, it stays put.
        Made().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Made().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Made().pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        // Before Qt 6.8 an icon hands its engine the size in device pixels, from 6.8 on the size as
        // asked; the made icon is asked for that size as it was asked for, and scales it itself.
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
        const QSize asked = (QSizeF(size) / scale).toSize();
#else
        const QSize asked = size;
#endif
        return Made().pixmap(asked, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return Made().availableSizes(mode, state);
    }
    QString iconName() override { return Made().name(); }
    bool isNull() override { return false; } // asked as a button takes it: answered without making it
    QString key() const override { return QStringLiteral("orvanta.deferred"); }
    QIconEngine* clone() const override { return new DeferredEngine(shared); }

private:
    const QIcon& Made()
    {
        if (!shared->icon)
            shared->icon = shared->make();
        return *shared->icon;
    }

    std::shared_ptr<Shared> shared;
};

} // namespace

QIcon DeferredIcon(std::function<QIcon()> make)
{
    return QIcon(new DeferredEngine(
        std::make_shared<DeferredEngine::Shared>(DeferredEngine::Shared { std::move(make), {} })));
}

} // namespace orvanta
