#pragma once
// The radio items of a group box as a nameless list between the box and the
// items. A screen reader names a radio item's group after the nearest named
// pane above it unless a list comes first; without the list it would say the
// box's caption again at every arrow, besides once on entering the box.

#include <QAccessibleInterface>

class QGroupBox;

namespace forms {

// The list of the box's radio items, made on first asking; none if the box
// holds no radio item.
QAccessibleInterface* OptionListOf(QGroupBox* box);

// The box's own children for a screen reader: its other controls, and its
// radio items as one list in the place of the first.
QList<QAccessibleInterface*> BoxChildren(QGroupBox* box);

}  // namespace forms
