#pragma once
// What a keystroke means to a one-line field, the way the classic keyboard
// handling made characters of keys: the key-press event sees the characters,
// the rest of the keystroke is the field's standard handling.

#include <string>

class QKeyEvent;

namespace forms {

// The characters a keystroke produces, in order; none for keys that only move,
// select or edit (Delete, arrows, Shift+Insert, Ctrl+Home, ...).
std::u32string CharactersOf(const QKeyEvent& event);

// Alt held, without AltGr: a command for the window or the window manager,
// never a character, Enter or Backspace of the field.
bool IsAltCommand(const QKeyEvent& event);

// Shift+F10 or the Menu key.
bool OpensContextMenu(const QKeyEvent& event);

}  // namespace forms
