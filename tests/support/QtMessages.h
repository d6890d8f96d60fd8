// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the test programs take Qt's messages: a warning, a critical or a fatal message is a fault
// (a painter misuse, a bad connection, a null pixmap), debug and info messages pass as usual.
//
//   TakeQtMessages([](const std::string& what) { ADD_FAILURE() << what; });
//
// The offscreen platform that the tests run on lacks a few window features (raising a window,
// size hints, keyboard grabs) and says so on every use; those notes concern the test platform, not
// the program, and alone are dropped.

#include <QString>
#include <QtGlobal>
#include <functional>
#include <string>

namespace orvanta::test {

// True for a note of the offscreen platform about a window feature it does not have.
bool IsOffscreenLimitation(const QString& message);

// Installs the handler: every warning, critical or fatal message but the offscreen notes goes to
// fault as one line naming its kind, its logging category and the text.
void TakeQtMessages(std::function<void(const std::string& what)> fault);

// Qt warns when XDG_RUNTIME_DIR is unset (as in CI) and picks a shared folder itself. Where it is
// unset, this gives the process a private one, created now and removed with this object.
class PrivateRuntimeDir {
public:
    PrivateRuntimeDir();
    ~PrivateRuntimeDir();
    PrivateRuntimeDir(const PrivateRuntimeDir&) = delete;
    PrivateRuntimeDir& operator=(const PrivateRuntimeDir&) = delete;

private:
    std::string made; // empty when the environment had one
};

} // namespace orvanta::test
