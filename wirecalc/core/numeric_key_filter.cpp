/*
 * Decides each typed character from its code alone, except for a comma or a point, where the
 * caller's callback decides.
 */
#include "wirecalc/core/numeric_key_filter.h"

namespace {

constexpr char32_t kBackspace = 8;
constexpr char32_t kEnter = 13;
constexpr char32_t kDropped = 0;

}  // namespace

KeyFilterResult NumericKeyFilter(char32_t key, const std::function<bool()>& fieldHoldsComma) {
    if ((key >= U'0' && key <= U'9') || key == kBackspace) {
        return {key, false};
    }
    if (key == kEnter) {
        return {key, true};
    }
    if (key == U'.' || key == U',') {
        // With "15" in the field a typed "." becomes ","; with "1,5" it is dropped.
        return {fieldHoldsComma() ? kDropped : U',', false};
    }
    return {kDropped, false};
}

bool HoldsComma(std::string_view fieldText) {
    // A comma byte never occurs inside a multi-byte UTF-8 sequence.
    return fieldText.find(',') != std::string_view::npos;
}
