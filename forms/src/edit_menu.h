#pragma once
// The context menu of a one-line field.

class QMenu;

namespace forms {

class EditWidget;

// The standard commands of a field. A field whose characters pass a key rule
// names only shortcuts that produce no character (Shift+Del, Ctrl+Ins,
// Shift+Ins): those never meet the rule, while Ctrl+Z, Ctrl+C and the like
// may be dropped by it.
QMenu* CreateEditMenu(EditWidget& field, bool hasKeyRule);

}  // namespace forms
