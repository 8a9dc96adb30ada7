#pragma once
// The context menu of a one-line field.

class QMenu;

namespace forms {

class EditWidget;
class OneLevelUndo;

// The standard commands of a field, undo and redo acting on its one level
// kept by `undo`, long changes going through it too. A field whose characters
// pass a key rule names only the shortcuts that produce no character
// (Shift+Del, Ctrl+Ins, Shift+Ins): the rule never meets them, while it may
// drop Ctrl+Z, Ctrl+C and the like.
QMenu* CreateEditMenu(EditWidget& field, OneLevelUndo& undo, bool hasKeyRule);

}  // namespace forms
