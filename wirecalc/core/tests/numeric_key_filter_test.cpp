/*
 * Sends one keystroke at a time through NumericKeyFilter, without any window, and checks which
 * character comes out and whether it counts as Enter. Each table row pairs a typed character with
 * the text the field already holds. The filter reaches that text only through a callable, which
 * answers with HoldsComma and counts its calls, so the test also pins down when the filter looks
 * at the field.
 */
#include "wirecalc/core/numeric_key_filter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "test_support/table_rows.h"

namespace {

using test_support::PrintTo;

// A zero character in the result means that the keystroke is refused.
constexpr char32_t kDropped = 0;

struct KeyCase {
    const char* Name;
    char32_t Typed;
    const char* FieldText;
    char32_t Passed;
    bool IsEnter;
};

class NumericKeyFilterRule : public testing::TestWithParam<KeyCase> {};

TEST_P(NumericKeyFilterRule, PassesOrDropsTheKey) {
    int asked = 0;
    // The field text is not handed over directly: the filter has to call back for it, and each
    // call raises the count. Typing '9' into "1,5" must leave the count at 0.
    const KeyFilterResult result = NumericKeyFilter(GetParam().Typed, [&] {
        ++asked;
        return HoldsComma(GetParam().FieldText);
    });
    EXPECT_EQ(result.Key, GetParam().Passed);
    EXPECT_EQ(result.IsEnter, GetParam().IsEnter);
    // The point is included because it enters the field as a comma. An empty field is asked too:
    // ',' into "" passes with a count of 1.
    const bool comma = GetParam().Typed == U',' || GetParam().Typed == U'.';
    EXPECT_EQ(asked, comma ? 1 : 0) << "the field's text is read for a comma or point only";
}

// Of these rows only character 13 is Enter; the line feed, 10, is dropped. Backspace, 8, passes
// while Delete, 127, does not. A comma held anywhere refuses another, as in "ab,c", but a pasted
// point does not count, so ',' into "1.5" passes.
INSTANTIATE_TEST_SUITE_P(Table, NumericKeyFilterRule,
                         testing::ValuesIn(std::vector<KeyCase>{
                             {"DigitZero", U'0', "", U'0', false},
                             {"DigitNine", U'9', "1,5", U'9', false},
                             {"Backspace", 8, "1,5", 8, false},
                             {"EnterInEmptyField", 13, "", 13, true},
                             {"EnterInFilledField", 13, "1,5", 13, true},
                             {"PointBecomesComma", U'.', "15", U',', false},
                             {"CommaIntoEmptyField", U',', "", U',', false},
                             {"CommaBeforeDigits", U',', "25", U',', false},
                             {"CommaRefusedWhenHeld", U',', "1,5", kDropped, false},
                             {"PointRefusedWhenCommaHeld", U'.', "1,5", kDropped, false},
                             {"CommaRefusedWhenOnlyComma", U',', ",", kDropped, false},
                             {"CommaRefusedInPastedText", U',', "ab,c", kDropped, false},
                             {"CommaRefusedInCyrillicText", U',', "Ом,м", kDropped, false},
                             {"CommaAcceptedBesidePastedPoint", U',', "1.5", U',', false},
                             {"Blank", U' ', "", kDropped, false},
                             {"Plus", U'+', "", kDropped, false},
                             {"Minus", U'-', "", kDropped, false},
                             {"SmallE", U'e', "1", kDropped, false},
                             {"CapitalE", U'E', "1", kDropped, false},
                             {"LatinLetter", U'a', "", kDropped, false},
                             {"CyrillicLetter", U'ж', "", kDropped, false},
                             {"CyrillicCapitalO", U'О', "", kDropped, false},
                             {"FullwidthDigit", U'１', "", kDropped, false},
                             {"ArabicIndicDigit", U'٣', "", kDropped, false},
                             {"LineFeedOfCtrlEnter", 10, "1", kDropped, false},
                             {"CtrlA", 1, "1", kDropped, false},
                             {"CtrlC", 3, "1", kDropped, false},
                             {"CtrlV", 22, "1", kDropped, false},
                             {"CtrlX", 24, "1", kDropped, false},
                             {"CtrlZ", 26, "1", kDropped, false},
                             {"Tab", 9, "", kDropped, false},
                             {"Escape", 27, "", kDropped, false},
                             {"Delete", 127, "", kDropped, false},
                         }),
                         test_support::RowName());

}  // namespace
