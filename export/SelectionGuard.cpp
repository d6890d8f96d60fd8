// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/SelectionGuard.h"
#include "export/PictureData.h"

#include <QBuffer>
#include <QClipboard>
#include <QEventLoop>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QTimer>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <vector>
#include <xcb/xcb.h>

#include "platform/WindowSystem.h"

namespace orvanta {

namespace {

template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

constexpr char qtImage[] = "application/x-qt-image"; // the MIME type of an image Qt holds itself

// The MIME types of the image formats Qt writes, PNG first, as Qt offers them.
QList<QByteArray> ImageTypes()
{
    QList<QByteArray> types;
    for (const QString& type : WrittenImageTypes())
        types.append(type.toLatin1());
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

// Whether Qt holds the program's data for the selection of mode, as it last knew: it learns of
// losing one only from the SelectionClear event, after the requests sent before it.
bool QtOwns(QClipboard::Mode mode)
{
    const QClipboard* board = QGuiApplication::clipboard();
    return mode == QClipboard::Clipboard ? board->ownsClipboard() : board->ownsSelection();
}

xcb_window_t SelectionOwner(xcb_connection_t* connection, xcb_atom_t selection)
{
    const Reply<xcb_get_selection_owner_reply_t> reply(
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection), nullptr),
        &std::free);
    return reply ? reply->owner : XCB_NONE;
}

// The list of targets offered, as atoms: TARGETS's answer.
Conversion TargetAtoms(xcb_connection_t* connection, const QMimeData& data)
{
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
    return { XCB_ATOM_ATOM, 32, atoms };
}

// XFixes' SelectionNotify event as the server sends it (the X Fixes extension's protocol, version 1).
struct XFixesSelectionNotify {
    std::uint8_t responseType;
    std::uint8_t subtype;
    std::uint16_t sequence;
    xcb_window_t window; // the window that asked for the event
    xcb_window_t owner; // the selection's new owner, XCB_NONE for none
    xcb_atom_t selection;
    xcb_timestamp_t time;
    xcb_timestamp_t selectionTime; // the time the owner gave when it took the selection
    std::uint8_t pad[8];
};
static_assert(sizeof(XFixesSelectionNotify) == 32);

// How long the program waits at its end for a clipboard manager: to start saving the clipboard (to
// ask for its targets, or for them all at once), and once it has, to answer. A manager that saves
// starts within milliseconds (50 to 120 ms for the whole exchange, program's end included, on a
// machine loaded 20 processes deep); one that never answers (xfce4-clipman 1.6 fetches the data
// whenever the clipboard changes, and takes it over once the program gives it up) holds the end up
// the first time only.
constexpr std::chrono::milliseconds managerStarts { 1000 };
constexpr std::chrono::milliseconds managerFinishes { 5000 };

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
    connection = X11Connection();
    if (!connection)
        return;
    root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    multiple = InternAtom(connection, "MULTIPLE");
    targets = InternAtom(connection, "TARGETS");
    timestamp = InternAtom(connection, "TIMESTAMP");
    clipboard = InternAtom(connection, "CLIPBOARD");
    atomPair = InternAtom(connection, "ATOM_PAIR");
    clipboardManager = InternAtom(connection, "CLIPBOARD_MANAGER");
    saveTargets = InternAtom(connection, "SAVE_TARGETS");
    // Qt asks XFixes to tell its selection window of every change of owner of the selections, with
    // the time each owner took it: the time Qt checks requests against.
    constexpr char xfixes[] = "XFIXES";
    const Reply<xcb_query_extension_reply_t> extension(
        xcb_query_extension_reply(
            connection, xcb_query_extension(connection, sizeof xfixes - 1, xfixes), nullptr),
        &std::free);
    if (extension && extension->present)
        xfixesEvent = extension->first_event; // its selection event is the first
    QCoreApplication::instance()->installNativeEventFilter(this);
    QObject::connect(QGuiApplication::clipboard(), &QClipboard::changed, &context,
        [this](QClipboard::Mode mode) { Track(mode); });
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, &context, [this] { HandOver(); });
}

bool SelectionGuard::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (!connection || eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const std::uint8_t type = event->response_type & 0x7f; // the top bit marks a sent event
    if (type == XCB_SELECTION_REQUEST) {
        const auto& request = *reinterpret_cast<const xcb_selection_request_event_t*>(event);
        // A manager saving the clipboard asks for the list of targets, or for them all at once: it
        // has started.
        const bool saving = request.target == targets || request.target == multiple;
        if (handingOver.stage == HandingOver::Asked && saving && request.selection == clipboard) {
            handingOver.stage = HandingOver::Saving;
            handingOver.bound->start(managerFinishes);
        }
        if (request.target != multiple)
            return false;
        AnswerMultiple(request);
        return true;
    }
    if (handingOver.stage == HandingOver::Started && type == XCB_PROPERTY_NOTIFY) {
        const auto& change = *reinterpret_cast<const xcb_property_notify_event_t*>(event);
        if (change.window != handingOver.window)
            return false;
        // The server's time now, later than the program took the clipboard, for the manager to take
        // it over with: Qt ignores losing a selection at the time it took it, or before.
        xcb_convert_selection(
            connection, handingOver.window, clipboardManager, saveTargets, saveTargets, change.time);
        xcb_flush(connection);
        handingOver.stage = HandingOver::Asked;
        return true;
    }
    if (handingOver.loop && type == XCB_SELECTION_NOTIFY) {
        const auto& notify = *reinterpret_cast<const xcb_selection_notify_event_t*>(event);
        if (notify.requestor != handingOver.window || notify.selection != clipboardManager)
            return false;
        handingOver.loop->quit(); // the manager has answered, with the data or without
        return true;
    }
    // Only the server sends XFixes' events; one another client sent proves nothing. Qt acts on the
    // event too.
    if (xfixesEvent != 0 && event->response_type == xfixesEvent)
        NoteOwner(event);
    return false;
}

xcb_atom_t SelectionGuard::SelectionOf(QClipboard::Mode mode) const
{
    return mode == QClipboard::Clipboard ? clipboard : xcb_atom_t { XCB_ATOM_PRIMARY };
}

std::optional<QClipboard::Mode> SelectionGuard::ModeOf(xcb_atom_t selection) const
{
    if (selection == clipboard)
        return QClipboard::Clipboard;
    if (selection == XCB_ATOM_PRIMARY)
        return QClipboard::Selection;
    return std::nullopt;
}

bool SelectionGuard::Owns(QClipboard::Mode mode) const
{
    const Held& h = held[mode];
    return QtOwns(mode) && h.owner != XCB_NONE && SelectionOwner(connection, SelectionOf(mode)) == h.owner;
}

// Qt changes a selection's data in one call, and tells of it at once: the data the program now owns
// is the one QClipboard gives, as long as the program's window owned the selection when it was asked
// (QClipboard asks the server who owns it, and gives another owner's data otherwise), which the
// server tells just after. Another owner may take the selection meanwhile, and the data may then be
// its; the owner kept is then not the one a request names, and the guard refuses.
void SelectionGuard::Track(QClipboard::Mode mode)
{
    if (mode > QClipboard::Selection)
        return;
    Held& h = held[mode];
    const bool owned = QtOwns(mode);
    h.data = owned ? QGuiApplication::clipboard()->mimeData(mode) : nullptr;
    h.owner = owned ? SelectionOwner(connection, SelectionOf(mode)) : XCB_NONE;
}

// The server tells of every new owner after the SetSelectionOwner that made it and before any
// request that owner is asked, so a request finds the time its owner took the selection.
void SelectionGuard::NoteOwner(const void* xfixesSelectionNotify)
{
    const auto& notify = *static_cast<const XFixesSelectionNotify*>(xfixesSelectionNotify);
    if (notify.subtype != 0) // 0: a new owner; 1, 2: the owner's window or client is gone
        return;
    if (const std::optional<QClipboard::Mode> mode = ModeOf(notify.selection)) {
        Held& h = held[*mode];
        h.since = notify.owner != XCB_NONE && notify.owner == h.owner ? std::optional(notify.selectionTime)
                                                                      : std::nullopt;
    }
}

void SelectionGuard::AnswerMultiple(const xcb_selection_request_event_t& request) const
{
    Requests requests(connection);
    // As Qt answers a target asked alone: from the program's own data of a selection it still owns,
    // and not for a request stamped before the program took the selection.
    const std::optional<QClipboard::Mode> mode = ModeOf(request.selection);
    const Held& h = held[mode.value_or(QClipboard::Clipboard)];
    const QMimeData* data = mode && QtOwns(*mode) && h.owner == request.owner ? h.data.data() : nullptr;
    const bool early = h.since && request.time != XCB_CURRENT_TIME && request.time < *h.since;
    if (!data || early || request.property == XCB_NONE) {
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
    if (!list || list->bytes_after > 0 || (list->type != atomPair && list->type != XCB_ATOM_ATOM)
        || !HoldsAtomPairs(list->format, bytes)) {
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
        if (fresh) {
            if (target == targets)
                it->second = TargetAtoms(connection, *data);
            else if (target == timestamp) {
                if (h.since)
                    it->second = Conversion { XCB_ATOM_INTEGER, 32,
                        QByteArray(reinterpret_cast<const char*>(&*h.since), sizeof *h.since) };
            } else if (const QByteArray name = AtomName(connection, target); !name.isEmpty()) {
                if (std::optional<QByteArray> given = TargetData(*data, name))
                    it->second = Conversion { target, 8, std::move(*given) };
            }
        }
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

// As a clipboard manager asks (SAVE_TARGETS of CLIPBOARD_MANAGER, with no list of targets: every
// one), while the guard still answers its MULTIPLE; then the program gives up the selections it still
// owns, so that Qt's plugin, as it is destroyed, has none to hand over itself. QClipboard::clear()
// gives up a selection whoever owns it, so the server is asked first.
void SelectionGuard::HandOver()
{
    if (Owns(QClipboard::Clipboard) && SelectionOwner(connection, clipboardManager) != XCB_NONE) {
        // A window of the guard's own receives the answer; a change of one of its properties first
        // tells the server's time (the PropertyNotify the filter waits for).
        const xcb_window_t window = xcb_generate_id(connection);
        const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, root, 0, 0, 1, 1, 0,
            XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
        xcb_change_property(
            connection, XCB_PROP_MODE_APPEND, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, nullptr);
        xcb_flush(connection);
        QEventLoop loop;
        QTimer bound;
        bound.setSingleShot(true);
        QObject::connect(&bound, &QTimer::timeout, &loop, &QEventLoop::quit);
        bound.start(managerStarts);
        handingOver = { &loop, &bound, window, HandingOver::Started };
        loop.exec();
        handingOver = {};
        xcb_destroy_window(connection, window);
    }
    for (const QClipboard::Mode mode : { QClipboard::Clipboard, QClipboard::Selection })
        if (Owns(mode))
            QGuiApplication::clipboard()->clear(mode);
}

} // namespace orvanta
