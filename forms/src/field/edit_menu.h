#pragma once
// The context menu of a one-line field.

#include <functional>

class QLineEdit;
class QMenu;

namespace forms {

class OneLevelUndo;

// The standard commands of a field, undo and redo acting on its one level
// kept by `undo`, long changes going through it too. A field whose characters
// pass a key rule names only the shortcuts that produce no character
// (Shift+Del, Ctrl+Ins, Shift+Ins): the rule never meets them, while it may
// drop Ctrl+Z, Ctrl+C and the like. `paste` pastes the clipboard as the
// field's own Shift+Ins does.
QMenu* CreateEditMenu(QLineEdit& field, OneLevelUndo& undo, bool hasKeyRule,
                      std::function<void()> paste);

}  // namespace forms
