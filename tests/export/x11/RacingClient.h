// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A client that races the clipboard's owner: while a second connection rewrites its MULTIPLE list
// between a length that holds whole pairs and one that does not, as fast as the server takes it,
// it asks for MULTIPLE again and again, several requests in flight. Each answer must be a refusal
// or the clipboard's text, byte for byte; the owner must answer every request and stay the owner.
#include <chrono>
#include <string>

#include "XClient.h"

namespace orvanta::test {

// Races through each case of list lengths for perCase; expected is the clipboard's text. Prints a
// line per case and counts what it found wrong with Fail.
void Race(Client& client, const Atoms& atoms, const std::string& expected, std::chrono::milliseconds perCase);

} // namespace orvanta::test
