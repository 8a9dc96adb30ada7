#pragma once
// Escape presses a window's cancel button only on its own; with Shift or Ctrl
// it is an ordinary keystroke of the focused control.

#include <QKeyEvent>

namespace forms {

inline bool IsPlainEscape(const QKeyEvent& event) {
    return event.key() == Qt::Key_Escape &&
           (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

}  // namespace forms
