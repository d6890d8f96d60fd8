// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Finding Form1's controls by objectName, as a user's tools would, the screens the tests use, a
// count of a widget's resizes, and the Help menu's entries.
#include <QAction>
#include <QEvent>
#include <QObject>
#include <QString>
#include <QVariant>
#include <array>
#include <gtest/gtest.h>

#include "window/Form1.h"

namespace orvanta::test {

inline constexpr Screen screen1024at15 { 1024, 768, 96, 96 }; // 15 twips per pixel
inline constexpr Screen screen1024at12 { 1024, 768, 120, 120 }; // 12 twips per pixel

// The control of that name (and, in a control array, that index) among root's descendants.
template <typename Control> Control* Find(const QObject& root, const char* name, int index = -1)
{
    for (Control* c : root.findChildren<Control*>(QString::fromLatin1(name))) {
        if (index < 0 || c->property("index") == QVariant(index))
            return c;
    }
    return nullptr;
}

// "Picture6(8)" for an element of a control array, else the name.
inline std::string NameOf(const QObject* o)
{
    if (!o)
        return "(none)";
    std::string name = o->objectName().toStdString();
    const QVariant index = o->property("index");
    return index.isValid() ? name + "(" + std::to_string(index.toInt()) + ")" : name;
}

// How often a widget has been given a new size, from now on.
struct Resizes final : QObject {
    explicit Resizes(QWidget& widget) { widget.installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        count += event->type() == QEvent::Resize;
        return false;
    }
    int count = 0;
};

// The Help menu's entries with the titles of the boxes they show.
struct HelpEntry {
    QAction* entry;
    const char* title;
};
inline std::array<HelpEntry, 3> HelpEntries(const Form1& form)
{
    return { { { form.MGlossary, "  Sun's Position Glossary " }, { form.MRefer, "  References" },
        { form.Sobre, "  About Orvanta 2.0" } } };
}

} // namespace orvanta::test
