// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A guard for the clipboard on X11. Another program may ask the clipboard's owner for the target
// MULTIPLE, naming a property on its own window that lists (target, property) pairs of atoms.
// Qt 6.4's X11 plugin copies a list with an odd number of atoms into a buffer too small for it,
// corrupting memory, and loses a little memory on every empty list. The guard sees each such
// request before Qt does and, unless the list holds whole pairs of atoms and at least one, refuses
// it itself (the answer Qt gives to any request it cannot serve, the empty list included); every
// other request passes to Qt untouched. Elsewhere than on X11 it does nothing.
//
// A client that rewrites its list between the guard's reading and Qt's could still slip past; but
// any X client may end another's connection outright, so the guard is for faulty requests, not
// for a client racing to break in.
//
//   QApplication app(argc, argv);
//   orvanta::SelectionGuard guard; // for as long as the application runs

#include <QAbstractNativeEventFilter>
#include <cstdint>

struct xcb_connection_t;

namespace orvanta {

// True when a property of format bits per item and bytes long holds (target, property) pairs: 32-bit
// atoms, two to a pair, one pair at least. A missing property has format 0.
bool HoldsAtomPairs(std::uint8_t format, std::uint32_t bytes);

class SelectionGuard final : public QAbstractNativeEventFilter {
public:
    // Installs the guard on the application, which must exist.
    SelectionGuard();
    SelectionGuard(const SelectionGuard&) = delete;
    SelectionGuard& operator=(const SelectionGuard&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    xcb_connection_t* connection = nullptr; // none off X11
    std::uint32_t multiple = 0; // the atom MULTIPLE
};

} // namespace orvanta
