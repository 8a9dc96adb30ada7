// A run of keystrokes typed into an empty field, each passed through NumericKeyFilter
// and then handled as a one-line field does: the field only ever holds digits and at
// most one comma, a comma gets in while the field has none, and Enter is flagged for
// code 13 alone.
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

void RemoveLastCharacter(std::string& text) {
    while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) {
        text.pop_back();
    }
    if (!text.empty()) {
        text.pop_back();
    }
}

bool HoldsOnlyDigitsAndOneComma(std::string_view text) {
    int commas = 0;
    for (const char c : text) {
        if (c == ',') {
            ++commas;
        } else if (c < '0' || c > '9') {
            return false;
        }
    }
    return commas <= 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static std::string field;
    field.clear();
    const std::uint8_t* const end = data + size;
    while (data != end) {
        const char32_t key = NextKey(data, end);
        const bool fieldHasComma = field.find(',') != std::string::npos;
        const KeyFilterResult result = NumericKeyFilter(key, field);
        FuzzExpect(result.IsEnter == (key == kEnter), "Enter is flagged for another code", field);
        FuzzExpect(result.Key == 0 || result.Key == key || (key == U'.' && result.Key == U','),
                   "the filter passes on a character other than the typed one", field);
        if ((key == U',' || key == U'.') && !fieldHasComma) {
            FuzzExpect(result.Key == U',', "a comma is refused in a field without one", field);
        }
        if (result.Key == kBackspace) {
            RemoveLastCharacter(field);
        } else if (result.Key != 0 && result.Key != kEnter) {
            AppendUtf8(field, result.Key);
        }
        FuzzExpect(HoldsOnlyDigitsAndOneComma(field),
                   "the field holds more than digits and one comma", field);
    }
    return 0;
}
