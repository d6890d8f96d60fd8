// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A guard for the clipboard on X11, against a fault of Qt's X11 plugin. Another program may ask
// the clipboard's owner for the target MULTIPLE, naming a property on its own window that lists
// (target, property) pairs of atoms: several conversions in one request. Qt answers it in
// QXcbClipboard::handleSelectionRequest (qxcbclipboard.cpp), which copies the list into
// `new AtomPair[bytes / 8]` with a memcpy of all its bytes: a list of an odd number of atoms writes
// four bytes past the array (7 atoms: 28 bytes into 24), corrupting the heap, and an empty list
// allocates an array that is never freed. Seen with a bare Qt program owning the clipboard in
// Qt 6.4.2 (Debian 12; AddressSanitizer: heap-buffer-overflow) and Qt 6.8.2 (Debian 13; glibc:
// "buffer overflow detected"); Qt 5's code is the same, and so is Qt 6.11.2's (Debian testing). As
// any client may rewrite its list at any moment, a check made before Qt reads it again proves
// nothing. So Qt never sees MULTIPLE: the guard reads the list once, with its contents, and answers
// from that one copy as Qt answers each target asked alone: from the data the program itself handed
// to QClipboard, for a selection the program still owns, refusing a request stamped before the
// program took it; each target converted as Qt converts it (the same text in UTF8_STRING, STRING
// and TEXT, each MIME type, each image format, the list of targets, and the time the program took
// the selection, which XFixes' events that Qt asks for tell). A pair it cannot convert is set to
// None in the list, which is written back. A list that is not of atom pairs (ATOM_PAIR, or ATOM,
// 32-bit; Qt takes any type), holds no whole pairs, or more pairs than the guard reads, is refused.
// Every other request passes to Qt untouched.
//
// Qt hands the clipboard to a clipboard manager (SAVE_TARGETS) only as its X11 plugin is destroyed
// (~QXcbClipboard, the same in 6.4.2, 6.8.2 and 6.11.2), after ~QCoreApplication has let the
// application's event dispatcher go: native event filters are called through it, so none sees the
// manager's MULTIPLE then, and Qt's own code answers it, however long the guard lives. So as the
// event loop ends (aboutToQuit), the guard hands the clipboard over itself, while it still answers,
// then gives up the selections the program still owns, leaving Qt nothing to hand over.
//
// What would let it go: a Qt whose handleSelectionRequest copies only whole pairs of a list it has
// checked, in every Qt release the program supports. Then this file goes, and with it the hand-over
// at exit, which Qt's own then does safely. Elsewhere than on X11 (platform/WindowSystem.h) the
// guard does nothing.
//
//   QApplication app(argc, argv);
//   orvanta::SelectionGuard guard; // for as long as the application runs

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QClipboard>
#include <QList>
#include <QObject>
#include <QPointer>
#include <cstdint>
#include <optional>

class QEventLoop;
class QMimeData;
class QTimer;
struct xcb_connection_t;
struct xcb_selection_request_event_t;

namespace orvanta {

// The most (target, property) pairs the guard reads from one MULTIPLE list: several times the
// targets the clipboard offers, and few enough that one request cannot hold the program up long.
constexpr std::uint32_t maxMultiplePairs = 128;

// True when a property of format bits per item and bytes long holds (target, property) pairs: 32-bit
// atoms, two to a pair, one pair at least and maxMultiplePairs at most. A missing property has
// format 0.
bool HoldsAtomPairs(std::uint8_t format, std::uint32_t bytes);

// The names of the targets the clipboard offers for data, in the order Qt lists them: each MIME type
// with its X11 names (text/plain also as UTF8_STRING, STRING and TEXT), every image format Qt writes
// when it holds an image, then TARGETS, MULTIPLE, TIMESTAMP and SAVE_TARGETS.
QList<QByteArray> OfferedTargets(const QMimeData& data);

// The bytes data gives for the target named, 8 bits to an item, as Qt gives them for that target
// asked alone: UTF-8 text for UTF8_STRING, Latin-1 for STRING and TEXT, the MIME type's data, an image
// encoded in the format named. Nothing for a target that names no such data, and for those that
// are not data: TARGETS, MULTIPLE, TIMESTAMP, SAVE_TARGETS, PIXMAP and BITMAP (a pixmap's number on
// the server, which Qt never makes).
std::optional<QByteArray> TargetData(const QMimeData& data, const QByteArray& target);

class SelectionGuard final : public QAbstractNativeEventFilter {
public:
    // Installs the guard on the application, which must exist.
    SelectionGuard();
    SelectionGuard(const SelectionGuard&) = delete;
    SelectionGuard& operator=(const SelectionGuard&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    // What the program holds on one selection (CLIPBOARD, or PRIMARY for QClipboard::Selection).
    struct Held {
        QPointer<const QMimeData> data; // as handed to QClipboard; Qt deletes it when it is replaced or lost
        std::uint32_t owner = 0; // the window that owned the selection once the data was handed over
        std::optional<std::uint32_t> since; // the time the program took the selection, as the server says
    };

    std::uint32_t SelectionOf(QClipboard::Mode mode) const;
    std::optional<QClipboard::Mode> ModeOf(std::uint32_t selection) const;
    // True when the server says the program's window still owns the selection of mode.
    bool Owns(QClipboard::Mode mode) const;
    // Notes the data Qt now holds for mode (QClipboard::changed).
    void Track(QClipboard::Mode mode);
    // Notes a selection's new owner, and the time it took it, from XFixes' event.
    void NoteOwner(const void* xfixesSelectionNotify);
    void AnswerMultiple(const xcb_selection_request_event_t& request) const;
    // Hands the clipboard to a clipboard manager, as the application is about to quit.
    void HandOver();

    xcb_connection_t* connection = nullptr; // none off X11
    std::uint32_t root = 0;
    std::uint32_t multiple = 0, targets = 0, timestamp = 0, clipboard = 0, atomPair = 0; // atoms
    std::uint32_t clipboardManager = 0, saveTargets = 0;
    std::uint8_t xfixesEvent = 0; // the number of XFixes' selection event; 0 when the server has none
    Held held[2]; // by QClipboard::Mode
    // While a clipboard manager is asked to take the clipboard: the loop that waits for its answer,
    // the time it has left, the window the answer comes to, and how far it has come.
    struct HandingOver {
        QEventLoop* loop = nullptr;
        QTimer* bound = nullptr;
        std::uint32_t window = 0;
        enum Stage { None, Started, Asked, Saving } stage = None; // Asked: SAVE_TARGETS sent
    } handingOver;
    QObject context; // of the guard's connections
};

} // namespace orvanta
