#include "field/edit_keys.h"

#include <QChar>
#include <QKeyEvent>

#include "editing/text_boundaries.h"

namespace forms {

std::u32string CharactersOf(const QKeyEvent& event) {
    if (IsAltCommand(event)) {
        return {};
    }
    const int key = event.key();
    const bool control = (event.modifiers() & Qt::ControlModifier) != 0;
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        return {control ? U'\n' : U'\r'};
    }
    if (key == Qt::Key_Backspace) {
        return {control ? char32_t{127} : U'\b'};
    }
    if (key == Qt::Key_Escape) {
        return {char32_t{27}};
    }
    // Ctrl+letter from the key: its text differs between keyboards and layouts.
    if (control && key >= Qt::Key_A && key <= Qt::Key_Z) {
        return {static_cast<char32_t>(key - Qt::Key_A + 1)};
    }
    // Other keys with Ctrl (digits, the keypad, punctuation) type nothing.
    if (control) {
        return {};
    }
    std::u32string characters;
    for (const char32_t code : event.text().toUcs4()) {
        if (IsTypable(code)) {
            characters.push_back(code);
        }
    }
    return characters;
}

bool IsAltCommand(const QKeyEvent& event) {
    // AltGr arrives as its own modifier (or none), never as Alt.
    return (event.modifiers() & Qt::AltModifier) != 0;
}

bool OpensContextMenu(const QKeyEvent& event) {
    const auto modifiers = event.modifiers() & ~Qt::KeypadModifier;
    return (event.key() == Qt::Key_Menu && modifiers == Qt::NoModifier) ||
           (event.key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier);
}

}  // namespace forms
