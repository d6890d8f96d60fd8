// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A guard for the clipboard on X11. Another program may ask the clipboard's owner for the target
// MULTIPLE, naming a property on its own window that lists (target, property) pairs of atoms: several
// conversions in one request. Qt's X11 plugin copies a list with an odd number of atoms into a
// buffer too small for it, corrupting memory, and loses a little memory on every empty list; and as
// any client may rewrite its list at any moment, a check made before Qt reads it again proves
// nothing. So Qt never sees MULTIPLE: the guard reads the list once, with its contents, and answers
// from that one copy. Each target is converted from the clipboard's own data as Qt converts it when
// asked alone (the same text in UTF8_STRING, STRING and TEXT, each MIME type, each image format, the
// list of targets); a pair it cannot convert is set to None in the list, which is written back. A
// list that holds no whole pairs of atoms, or more pairs than the guard reads, and MULTIPLE of a
// selection the program does not own are refused. Every other request passes to Qt untouched.
// Elsewhere than on X11 it does nothing.
//
//   QApplication app(argc, argv);
//   orvanta::SelectionGuard guard; // for as long as the application runs

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QList>
#include <cstdint>
#include <optional>

class QMimeData;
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
    void AnswerMultiple(const xcb_selection_request_event_t& request) const;

    xcb_connection_t* connection = nullptr; // none off X11
    std::uint32_t multiple = 0, targets = 0, clipboard = 0; // atoms
};

} // namespace orvanta
