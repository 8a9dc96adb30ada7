#pragma once

#include <functional>
#include <string_view>

// What becomes of one character typed into a number field.
struct KeyFilterResult {
    char32_t Key;  // the character to pass on to the field; 0 drops the keystroke
    bool IsEnter;  // the field's handler carries out its Enter action
};

// Lets through digits, Backspace and Enter; turns "." into ","; lets a comma through
// only while the field's whole text holds none; drops everything else.
// `key` is the key-press character code (Enter 13, Backspace 8, Ctrl+letter 1..26,
// otherwise the Unicode code point). `fieldHoldsComma` is asked for a comma or a
// point only, so other keys cost nothing however long the field is.
KeyFilterResult NumericKeyFilter(char32_t key, const std::function<bool()>& fieldHoldsComma);

// Whether a field text (UTF-8) holds a comma anywhere.
bool HoldsComma(std::string_view fieldText);
