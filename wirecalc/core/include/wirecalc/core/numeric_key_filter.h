#pragma once

#include <string_view>

// What becomes of one character typed into a number field.
struct KeyFilterResult {
    char32_t Key;  // the character to pass on to the field; 0 drops the keystroke
    bool IsEnter;  // the field's handler carries out its Enter action
};

// Lets through digits, Backspace and Enter; turns "." into ","; lets a comma through
// only while the field's whole text (UTF-8) holds none; drops everything else.
// `key` is the key-press character code (Enter 13, Backspace 8, Ctrl+letter 1..26,
// otherwise the Unicode code point).
KeyFilterResult NumericKeyFilter(char32_t key, std::string_view fieldText);
