// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Help menu: three fixed messages, built as text and shown in a modal box.

#include "state/State.h"

#include <string>

class QWidget;

namespace orvanta {

// A message box's title and its text; every line of text ends with a single "\n".
struct Message {
    std::string title;
    std::string text;
};

Message Glossary(const State& s); // the terms the window uses; reads only s.degreeSign
Message References(const State& s); // the sources of the photograph and of the equations
Message About(const State& s); // what the program does, and who made it

// Shows m modally over parent with the information icon and one OK button; returns when it is
// closed. Every line stands as given: nothing is wrapped or re-broken.
void ShowMessage(QWidget* parent, const Message& m);

} // namespace orvanta
