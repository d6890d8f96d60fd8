// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Labels and frames as screen readers know them from the toolkit, with their extents in the
// screen's pixels. A label is heard as the text it shows: an empty one has no name, and is never
// named, nor labelled, after the frame around it (the toolkit falls back on the frame's caption,
// so that an empty label inside the Day frame was heard as "  Day  "). A frame is a group named by
// its caption, which labels the controls inside.

#include "window/access/Extents.h"

class QGroupBox;
class QLabel;

namespace orvanta {

class LabelAccessible final : public WidgetAccessible {
public:
    explicit LabelAccessible(QLabel* label);

    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override;

private:
    QLabel& Label() const;
};

class FrameAccessible final : public WidgetAccessible {
public:
    explicit FrameAccessible(QGroupBox* frame);

    QString text(QAccessible::Text t) const override;
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override;

private:
    QGroupBox& Frame() const;
};

} // namespace orvanta
