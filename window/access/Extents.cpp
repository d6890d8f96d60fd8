// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/access/Extents.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>
#include <optional>

#include "platform/WindowSystem.h"

namespace orvanta {

QRect ScreenPixels(const QRectF& logical, double ratio, QPointF origin)
{
    const auto x
        = [&](double v) { return static_cast<int>(std::floor((v - origin.x()) * ratio + origin.x() + 0.5)); };
    const auto y
        = [&](double v) { return static_cast<int>(std::floor((v - origin.y()) * ratio + origin.y() + 0.5)); };
    const int left = x(logical.left());
    const int top = y(logical.top());
    return { left, top, x(logical.right()) - left, y(logical.bottom()) - top };
}

double ExtentsRatio(const QScreen& screen)
{
    // Qt's X11 platform reports every screen at ratio 1 itself (in 6.4 as in 6.11), so the whole
    // ratio is Qt's scaling, which the X screen never sees.
    return X11Connection() ? screen.devicePixelRatio() : 1.0;
}

QRect Extents(const QWidget& widget, const QRect& local)
{
    const QScreen* screen = widget.screen();
    const double ratio = screen ? ExtentsRatio(*screen) : 1.0;
    // At another ratio than 1 the window's place is the X server's (Qt keeps it in whole logical
    // pixels), and the part lies where Qt paints it in the window, at ratio device pixels a logical
    // one.
    if (ratio != 1) {
        const QWidget& window = *widget.window();
        if (const std::optional<QPoint> place = PlaceOnTheXScreen(window)) {
            const QRectF inWindow(QPointF(widget.mapTo(&window, local.topLeft())), QSizeF(local.size()));
            return ScreenPixels(inWindow, ratio, QPointF()).translated(*place);
        }
    }
    const QRectF logical(widget.mapToGlobal(QPointF(local.topLeft())), QSizeF(local.size()));
    if (!screen)
        return logical.toRect();
    return ScreenPixels(logical, ratio, screen->geometry().topLeft());
}

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
namespace {

// Where Qt's bridge serves every object (its own ids under it), on its connection to the bus.
constexpr QLatin1String bridgePath("/org/a11y/atspi/accessible");
constexpr QLatin1String bridgeConnection("a11y");
constexpr uint windowCoordinates = 1; // ATSPI_COORD_TYPE_WINDOW

QAccessibleInterface* InterfaceAt(const QString& path)
{
    if (path == QString(bridgePath) + QLatin1String("/root"))
        return QAccessible::queryAccessibleInterface(qApp);
    bool number = false;
    const QAccessible::Id id = path.section(u'/', 5).toUInt(&number);
    return number && path.section(u'/', 0, 4) == bridgePath ? QAccessible::accessibleInterface(id) : nullptr;
}

// The object's rectangle moved whole by its window's place; the window, as the bridge finds it, is
// the object itself or its nearest ancestor that is a window or a dialog.
QRect InWindow(QAccessibleInterface& face)
{
    QAccessibleInterface* window = &face;
    while (window && window->role() != QAccessible::Window && window->role() != QAccessible::Dialog)
        window = window->parent();
    const QRect extents = face.rect();
    return window ? extents.translated(-window->rect().topLeft()) : extents;
}

class WindowCoordinates final : public QDBusVirtualObject {
public:
    explicit WindowCoordinates(QDBusVirtualObject& qtBridge)
        : QDBusVirtualObject(&qtBridge)
        , bridge(qtBridge)
    {
    }

    QString introspect(const QString& path) const override { return bridge.introspect(path); }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        const QList<QVariant> arguments = message.arguments();
        QAccessibleInterface* face = nullptr;
        if (message.interface() == QLatin1String("org.a11y.atspi.Component") && !arguments.isEmpty()
            && arguments.last().toUInt() == windowCoordinates)
            face = InterfaceAt(message.path());
        if (face && message.member() == QLatin1String("GetExtents") && arguments.size() == 1)
            return connection.send(message.createReply(QVariant::fromValue(InWindow(*face))));
        if (face && message.member() == QLatin1String("Contains") && arguments.size() == 3)
            return connection.send(
                message.createReply(InWindow(*face).contains(arguments[0].toInt(), arguments[1].toInt())));
        return bridge.handleMessage(message, connection);
    }

private:
    QDBusVirtualObject& bridge;
};

// The bridge registers its object as it starts serving, after it tells the observers: once the
// events at hand are handled, the program's answer takes its place, with the bridge behind it.
void StandInFront()
{
    QDBusConnection bus(bridgeConnection);
    auto* bridge = qobject_cast<QDBusVirtualObject*>(bus.objectRegisteredAt(bridgePath));
    if (!bridge || dynamic_cast<WindowCoordinates*>(bridge))
        return;
    bus.unregisterObject(bridgePath);
    bus.registerVirtualObject(bridgePath, new WindowCoordinates(*bridge), QDBusConnection::SubPath);
}

class BridgeStarts final : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override
    {
        if (active)
            QMetaObject::invokeMethod(qApp, &StandInFront, Qt::QueuedConnection);
    }
};

} // namespace

void AnswerInWindowCoordinates()
{
    static BridgeStarts starts;
    QAccessible::installActivationObserver(&starts);
    if (QAccessible::isActive())
        starts.accessibilityActiveChanged(true);
}
#else
void AnswerInWindowCoordinates() { }
#endif

QRect WidgetAccessible::rect() const
{
    return widget()->isVisible() ? Extents(*widget(), widget()->rect()) : QRect(); // as the toolkit's
}

} // namespace orvanta
