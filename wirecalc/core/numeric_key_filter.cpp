#include "wirecalc/core/numeric_key_filter.h"

namespace {

constexpr char32_t kBackspace = 8;
constexpr char32_t kEnter = 13;
constexpr char32_t kDropped = 0;

}  // namespace

KeyFilterResult NumericKeyFilter(char32_t key, std::string_view fieldText) {
    if ((key >= U'0' && key <= U'9') || key == kBackspace) {
        return {key, false};
    }
    if (key == kEnter) {
        return {key, true};
    }
    if (key == U'.' || key == U',') {
        // A comma byte never occurs inside a multi-byte UTF-8 sequence.
        const bool hasComma = fieldText.find(',') != std::string_view::npos;
        return {hasComma ? kDropped : U',', false};
    }
    return {kDropped, false};
}
