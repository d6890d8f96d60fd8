// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/SelectionGuard.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QMimeData>
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <vector>
#include <xcb/xcb.h>

namespace orvanta {

namespace {

template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

constexpr char qtImage[] = "application/x-qt-image"; // the MIME type of an image Qt holds itself

// The MIME types of the image formats Qt writes, PNG first, as Qt offers them.
QList<QByteArray> ImageTypes()
{
    QList<QByteArray> types;
    for (const QByteArray& format : QImageWriter::supportedImageFormats())
        types.append("image/" + format.toLower());
    if (const qsizetype png = types.indexOf("image/png"); png > 0)
        types.move(png, 0);
    return types;
}

// The MIME types data holds, and every image format when it holds an image.
QList<QByteArray> MimeTypes(const QMimeData& data)
{
    QList<QByteArray> types;
    for (const QString& format : data.formats())
        types.append(format.toLatin1());
    if (types.contains(qtImage))
        for (const QByteArray& type : ImageTypes())
            if (!types.contains(type))
                types.append(type);
    return types;
}

QByteArray Encoded(const QMimeData& data, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    qvariant_cast<QImage>(data.imageData()).save(&buffer, format);
    return bytes;
}

xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name)
{
    const auto length = static_cast<std::uint16_t>(std::strlen(name));
    const Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, length, name), nullptr), &std::free);
    return reply ? reply->atom : XCB_NONE;
}

// The name of atom, empty when it names nothing.
QByteArray AtomName(xcb_connection_t* connection, xcb_atom_t atom)
{
    const Reply<xcb_get_atom_name_reply_t> reply(
        xcb_get_atom_name_reply(connection, xcb_get_atom_name(connection, atom), nullptr), &std::free);
    if (!reply)
        return {};
    return QByteArray(xcb_get_atom_name_name(reply.get()), xcb_get_atom_name_name_length(reply.get()));
}

// What one target gives: the property's type and format, and its bytes.
struct Conversion {
    xcb_atom_t type;
    std::uint8_t format;
    QByteArray bytes;
};

// A request sent without waiting whose error, if any, is taken and dropped later: a requestor may
// destroy its window, or name atoms that do not exist, at any moment, and that is no fault of the
// program for Qt to report.
class Requests {
public:
    explicit Requests(xcb_connection_t* x11)
        : connection(x11)
    {
    }
    ~Requests()
    {
        for (const xcb_void_cookie_t cookie : sent)
            std::free(xcb_request_check(connection, cookie));
    }
    Requests(const Requests&) = delete;
    Requests& operator=(const Requests&) = delete;

    void Write(xcb_window_t window, xcb_atom_t property, const Conversion& c)
    {
        const auto items = static_cast<std::uint32_t>(c.bytes.size() / (c.format / 8));
        sent.push_back(xcb_change_property_checked(connection, XCB_PROP_MODE_REPLACE, window, property,
            c.type, c.format, items, c.bytes.constData()));
    }

    // Tells the requestor that its request is done, into property (XCB_NONE: refused).
    void Notify(const xcb_selection_request_event_t& request, xcb_atom_t property)
    {
        xcb_selection_notify_event_t notify {};
        notify.response_type = XCB_SELECTION_NOTIFY;
        notify.time = request.time;
        notify.requestor = request.requestor;
        notify.selection = request.selection;
        notify.target = request.target;
        notify.property = property;
        char event[32] = {}; // every event sent is 32 bytes long
        static_assert(sizeof notify <= sizeof event);
        std::memcpy(event, &notify, sizeof notify);
        sent.push_back(
            xcb_send_event_checked(connection, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT, event));
    }

private:
    xcb_connection_t* connection;
    std::vector<xcb_void_cookie_t> sent;
};

// The clipboard's data for selection, when the program owns it.
const QMimeData* OwnedData(xcb_atom_t selection, xcb_atom_t clipboardAtom)
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (selection == clipboardAtom && clipboard->ownsClipboard())
        return clipboard->mimeData(QClipboard::Clipboard);
    if (selection == XCB_ATOM_PRIMARY && clipboard->ownsSelection())
        return clipboard->mimeData(QClipboard::Selection);
    return nullptr;
}

// What target gives of data: the targets offered, as atoms, for TARGETS (whose atom is targets),
// the data as bytes for the rest.
std::optional<Conversion> Converted(
    xcb_connection_t* connection, xcb_atom_t targets, const QMimeData& data, xcb_atom_t target)
{
    if (target == targets) {
        const QList<QByteArray> names = OfferedTargets(data);
        std::vector<xcb_intern_atom_cookie_t> cookies;
        for (const QByteArray& name : names)
            cookies.push_back(
                xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.constData()));
        QByteArray atoms;
        for (const xcb_intern_atom_cookie_t cookie : cookies) {
            const Reply<xcb_intern_atom_reply_t> reply(
                xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
            const xcb_atom_t atom = reply ? reply->atom : XCB_NONE;
            atoms.append(reinterpret_cast<const char*>(&atom), sizeof atom);
        }
        return Conversion { XCB_ATOM_ATOM, 32, atoms };
    }
    const QByteArray name = AtomName(connection, target);
    if (name.isEmpty())
        return std::nullopt;
    if (std::optional<QByteArray> bytes = TargetData(data, name))
        return Conversion { target, 8, std::move(*bytes) };
    return std::nullopt;
}

} // namespace

bool HoldsAtomPairs(std::uint8_t format, std::uint32_t bytes)
{
    return format == 32 && bytes > 0 && bytes % 8 == 0 && bytes / 8 <= maxMultiplePairs;
}

QList<QByteArray> OfferedTargets(const QMimeData& data)
{
    QList<QByteArray> targets;
    const auto offer = [&targets](const QByteArray& name) {
        if (!targets.contains(name))
            targets.append(name);
    };
    for (const QByteArray& type : MimeTypes(data)) {
        offer(type);
        if (type == "text/plain") {
            offer("UTF8_STRING");
            offer("STRING");
            offer("TEXT");
        } else if (type == "text/uri-list") {
            offer("text/x-moz-url");
            offer("text/plain");
        } else if (type == "image/ppm")
            offer("PIXMAP");
        else if (type == "image/pbm")
            offer("BITMAP");
    }
    targets.append({ "TARGETS", "MULTIPLE", "TIMESTAMP", "SAVE_TARGETS" });
    return targets;
}

std::optional<QByteArray> TargetData(const QMimeData& data, const QByteArray& target)
{
    if (target == "UTF8_STRING" || target == "STRING" || target == "TEXT") {
        if (!data.hasFormat(QStringLiteral("text/plain")))
            return std::nullopt;
        const QByteArray utf8 = data.data(QStringLiteral("text/plain"));
        return target == "UTF8_STRING" ? utf8 : QString::fromUtf8(utf8).toLatin1(); // STRING is Latin-1
    }
    const QString type = QString::fromLatin1(target);
    const bool image = data.hasImage() && target.startsWith("image/") && ImageTypes().contains(target);
    if (!data.hasFormat(type) && !image)
        return std::nullopt;
    QByteArray bytes = data.data(type); // empty for an image Qt holds as one
    if (!bytes.isEmpty() || !data.hasImage())
        return bytes;
    if (target == qtImage)
        return Encoded(data, "PNG");
    if (target.startsWith("image/"))
        return Encoded(data, target.mid(6).toUpper().constData());
    return bytes;
}

SelectionGuard::SelectionGuard()
{
    // Other platforms may offer the X11 interface too (offscreen does, without a connection), but
    // only the X11 platform hands its events to the filter.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !x11 || !x11->connection())
        return;
    connection = x11->connection();
    multiple = InternAtom(connection, "MULTIPLE");
    targets = InternAtom(connection, "TARGETS");
    clipboard = InternAtom(connection, "CLIPBOARD");
    QCoreApplication::instance()->installNativeEventFilter(this);
}

bool SelectionGuard::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (!connection || eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_SELECTION_REQUEST) // the top bit marks a sent event
        return false;
    const auto& request = *reinterpret_cast<const xcb_selection_request_event_t*>(event);
    if (request.target != multiple)
        return false;
    AnswerMultiple(request);
    return true;
}

void SelectionGuard::AnswerMultiple(const xcb_selection_request_event_t& request) const
{
    Requests requests(connection);
    const QMimeData* data = OwnedData(request.selection, clipboard);
    if (!data || request.property == XCB_NONE) {
        requests.Notify(request, XCB_NONE);
        return;
    }
    // The list is read once, at most one item more than the pairs read, and the rest of the answer
    // uses this copy alone, whatever the requestor does to its property meanwhile.
    const Reply<xcb_get_property_reply_t> list(
        xcb_get_property_reply(connection,
            xcb_get_property(connection, 0, request.requestor, request.property, XCB_GET_PROPERTY_TYPE_ANY, 0,
                2 * maxMultiplePairs),
            nullptr),
        &std::free);
    const auto bytes = list ? static_cast<std::uint32_t>(xcb_get_property_value_length(list.get())) : 0;
    if (!list || list->bytes_after > 0 || !HoldsAtomPairs(list->format, bytes)) {
        requests.Notify(request, XCB_NONE);
        return;
    }
    const auto* items = static_cast<const xcb_atom_t*>(xcb_get_property_value(list.get()));
    std::vector<xcb_atom_t> pairs(items, items + bytes / 4);

    // Each target is converted once, however many pairs ask for it. Data larger than one request can
    // carry is refused rather than sent in pieces, so that the answer is whole when it is sent.
    const std::uint32_t largest = xcb_get_maximum_request_length(connection) * 4 - 32;
    std::map<xcb_atom_t, std::optional<Conversion>> converted;
    bool refusedSome = false;
    for (std::size_t i = 0; i < pairs.size(); i += 2) {
        const xcb_atom_t target = pairs[i], property = pairs[i + 1];
        if (property == XCB_NONE)
            continue;
        auto [it, fresh] = converted.try_emplace(target);
        if (fresh)
            it->second = Converted(connection, targets, *data, target);
        if (it->second && static_cast<std::size_t>(it->second->bytes.size()) <= largest)
            requests.Write(request.requestor, property, *it->second);
        else {
            pairs[i + 1] = XCB_NONE;
            refusedSome = true;
        }
    }
    if (refusedSome)
        requests.Write(request.requestor, request.property,
            { list->type, 32,
                QByteArray(
                    reinterpret_cast<const char*>(pairs.data()), static_cast<qsizetype>(pairs.size() * 4)) });
    requests.Notify(request, request.property);
}

} // namespace orvanta
