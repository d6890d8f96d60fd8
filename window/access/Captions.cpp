// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/access/Captions.h"

#include <QGroupBox>
#include <QLabel>
#include <QTextDocument>

#include "window/access/Mnemonics.h"

namespace orvanta {

LabelAccessible::LabelAccessible(QLabel* label)
    : WidgetAccessible(label, QAccessible::StaticText)
{
}

QLabel& LabelAccessible::Label() const { return *static_cast<QLabel*>(widget()); }

QAccessible::Role LabelAccessible::role() const
{
    // The role follows the label's present content: setting or clearing its pixmap changes it.
    return Label().pixmap().isNull() ? QAccessible::StaticText : QAccessible::Graphic;
}

QAccessible::State LabelAccessible::state() const
{
    QAccessible::State state = WidgetAccessible::state();
    state.readOnly = true;
    return state;
}

QString LabelAccessible::text(QAccessible::Text t) const
{
    if (t != QAccessible::Name)
        return WidgetAccessible::text(t);
    if (!widget()->accessibleName().isEmpty())
        return widget()->accessibleName();
    QString shown = Label().text();
    // Markup is turned into the plain words on the screen, so "<b>Day</b>" reads "Day". For
    // AutoText the guess is made with Qt's own test.
    if (Label().textFormat() == Qt::RichText
        || (Label().textFormat() == Qt::AutoText && Qt::mightBeRichText(shown))) {
        QTextDocument document;
        document.setHtml(shown);
        shown = document.toPlainText();
    }
    // QLabel treats an ampersand as a mnemonic only when it has a buddy; without one the character
    // is shown, and so it is kept.
    return Label().buddy() ? WithoutMnemonic(shown) : shown;
}

// A label is its own text: the frame it stands in labels it no more than the buddy it names.
QList<QPair<QAccessibleInterface*, QAccessible::Relation>> LabelAccessible::relations(
    QAccessible::Relation match) const
{
    auto all = WidgetAccessible::relations(match);
    all.removeIf([](const auto& relation) { return relation.second & QAccessible::Label; });
    // QAccessibleWidget does not know of a QLabel's buddy, so the relation is added here, and only
    // when the caller's match asks for it.
    if ((match & QAccessible::Labelled) && Label().buddy()) {
        if (QAccessibleInterface* buddy = QAccessible::queryAccessibleInterface(Label().buddy()))
            all.append({ buddy, QAccessible::Labelled });
    }
    return all;
}

FrameAccessible::FrameAccessible(QGroupBox* frame)
    : WidgetAccessible(frame, QAccessible::Grouping)
{
}

QGroupBox& FrameAccessible::Frame() const { return *static_cast<QGroupBox*>(widget()); }

QString FrameAccessible::text(QAccessible::Text t) const
{
    // The base's answer, such as a name set on the widget, comes before the title; the title then
    // serves for the name and the mnemonic key only.
    QString text = WidgetAccessible::text(t);
    if (!text.isEmpty())
        return text;
    if (t == QAccessible::Name)
        return WithoutMnemonic(Frame().title());
    if (t == QAccessible::Accelerator)
        return MnemonicKey(Frame().title());
    return text;
}

// The caption labels every control inside the frame.
QList<QPair<QAccessibleInterface*, QAccessible::Relation>> FrameAccessible::relations(
    QAccessible::Relation match) const
{
    auto all = WidgetAccessible::relations(match);
    // A frame without a title labels nothing. Otherwise each child interface the base class counts
    // gets one entry, and null ones are passed over.
    if (!(match & QAccessible::Labelled) || Frame().title().isEmpty())
        return all;
    for (int i = 0; i < childCount(); ++i) {
        if (QAccessibleInterface* inside = child(i))
            all.append({ inside, QAccessible::Labelled });
    }
    return all;
}

} // namespace orvanta
