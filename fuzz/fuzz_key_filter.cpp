// A run of keystrokes typed into an empty field, each passed through NumericKeyFilter
// and then handled as a one-line field does: the field only ever holds digits and at
// most one comma, a comma gets in while the field has none, the field is read for a
// comma or point only, and Enter is flagged for code 13 alone.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "wirecalc/core/numeric_key_filter.h"

namespace {

constexpr char32_t kBackspace = 8;
constexpr char32_t kEnter = 13;

// A byte below 0x80 is that key; a higher byte starts a two-byte code up to U+7FFF,
// which takes in the Cyrillic letters; 0xFF starts a three-byte one, any 24-bit code.
char32_t NextKey(const std::uint8_t*& data, const std::uint8_t* end) {
    const std::uint8_t first = *data++;
    if (first < 0x80) {
        return first;
    }
    char32_t key = first == 0xFF ? 0 : first & 0x7Fu;
    for (int extra = first == 0xFF ? 3 : 1; extra > 0 && data != end; --extra) {
        key = key << 8 | *data++;
    }
    return key;
}

void AppendUtf8(std::string& text, char32_t key) {
    if (key < 0x80) {
        text.push_back(static_cast<char>(key));
    } else if (key < 0x800) {
        text.push_back(static_cast<char>(0xC0 | key >> 6));
        text.push_back(static_cast<char>(0x80 | (key & 0x3F)));
    } else if (key < 0x10000) {
        text.push_back(static_cast<char>(0xE0 | key >> 12));
        text.push_back(static_cast<char>(0x80 | (key >> 6 & 0x3F)));
        text.push_back(static_cast<char>(0x80 | (key & 0x3F)));
    } else {
        text.push_back(static_cast<char>(0xF0 | (key >> 18 & 0x07)));
        text.push_back(static_cast<char>(0x80 | (key >> 12 & 0x3F)));
        text.push_back(static_cast<char>(0x80 | (key >> 6 & 0x3F)));
        text.push_back(static_cast<char>(0x80 | (key & 0x3F)));
    }
}

// Removes the last character and returns its first byte.
char RemoveLastCharacter(std::string& text) {
    while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) {
        text.pop_back();
    }
    if (text.empty()) {
        return 0;
    }
    const char removed = text.back();
    text.pop_back();
    return removed;
}

}  // namespace

// Every step costs the same however long the field has grown, so long runs of keys
// fit the time-out: the field's comma is counted, not searched for.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static std::string field;
    field.clear();
    int commas = 0;
    const std::uint8_t* const end = data + size;
    while (data != end) {
        const char32_t key = NextKey(data, end);
        const bool commaOrPoint = key == U',' || key == U'.';
        int asked = 0;
        const KeyFilterResult result = NumericKeyFilter(key, [&] {
            ++asked;
            return commas > 0;
        });
        FuzzExpect(asked == (commaOrPoint ? 1 : 0),
                   "the field is read for a key other than a comma or point", field);
        FuzzExpect(result.IsEnter == (key == kEnter), "Enter is flagged for another code", field);
        FuzzExpect(result.Key == 0 || result.Key == key || (key == U'.' && result.Key == U','),
                   "the filter passes on a character other than the typed one", field);
        if (commaOrPoint && commas == 0) {
            FuzzExpect(result.Key == U',', "a comma is refused in a field without one", field);
        }
        if (result.Key == kBackspace) {
            commas -= RemoveLastCharacter(field) == ',' ? 1 : 0;
        } else if (result.Key != 0 && result.Key != kEnter) {
            FuzzExpect(result.Key == U',' || (result.Key >= U'0' && result.Key <= U'9'),
                       "the field receives more than digits and commas", field);
            commas += result.Key == U',' ? 1 : 0;
            AppendUtf8(field, result.Key);
        }
        FuzzExpect(commas <= 1, "the field holds more than one comma", field);
    }
    return 0;
}
