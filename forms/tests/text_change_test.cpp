// A field's text changed as a whole: the text a replaced selection makes,
// and the span that assistive tools are told changed.

#include "editing/text_change.h"

#include <gtest/gtest.h>
#include <QString>
#include <ostream>

#include "test_support/table_rows.h"

namespace forms {

// googletest finds this by the namespace of its argument, so it has to stay in forms beside
// ChangedSpan. A failed comparison then reads "at 2, 0 removed, 1 inserted".
void PrintTo(const ChangedSpan& span, std::ostream* out) {
    *out << "at " << span.Start << ", " << span.Removed << " removed, " << span.Inserted
         << " inserted";
}

}  // namespace forms

namespace {

using forms::Caret;
using forms::ChangedSpan;
using test_support::PrintTo;

struct ReplaceCase {
    const char* Name;
    const char16_t* Text;
    // Two positions that may come in either order: {1, 3} and {3, 1} both cover "2," in "12,5",
    // and with "x" both give "1x5". Equal positions are a bare cursor.
    Caret Selection;
    const char16_t* Replacement;
    const char16_t* Expected;
    // The lower end of the selection plus the length of the replacement: "ов" put in at 4 leaves
    // the cursor at 6.
    qsizetype CursorAfter;
};

class Replacing : public testing::TestWithParam<ReplaceCase> {};

TEST_P(Replacing, LeavesTheCaretAfterTheReplacement) {
    const ReplaceCase& c = GetParam();
    const auto replaced =
        forms::Replaced(QString::fromUtf16(c.Text), c.Selection, QString::fromUtf16(c.Replacement));
    // Stops here on an empty result, since reading through an empty optional is undefined.
    ASSERT_TRUE(replaced.has_value());
    EXPECT_EQ(replaced->Text, QString::fromUtf16(c.Expected));
    EXPECT_EQ(replaced->Caret, (Caret{c.CursorAfter, c.CursorAfter}));
}

INSTANTIATE_TEST_SUITE_P(
    Table, Replacing,
    testing::Values(ReplaceCase{"insert_at_the_cursor", u"12,5", {2, 2}, u"0", u"120,5", 3},
                    ReplaceCase{"selection_from_its_start", u"12,5", {1, 3}, u"x", u"1x5", 2},
                    ReplaceCase{"selection_made_backwards", u"12,5", {3, 1}, u"x", u"1x5", 2},
                    ReplaceCase{"removed", u"12,5", {0, 4}, u"", u"", 0},
                    ReplaceCase{"at_the_end", u"Иван", {4, 4}, u"ов", u"Иванов", 6}),
    test_support::RowName());

// The rows above run under the name Table/Replacing, so this plain test can share the name without
// mixing two fixtures in one suite.
TEST(Replacing, NothingSelectedAndNothingToPutIsNoChange) {
    EXPECT_FALSE(forms::Replaced(u"12,5", Caret{2, 2}, u"").has_value());
}

struct DifferenceCase {
    const char* Name;
    const char16_t* Before;
    const char16_t* After;
    // The length of the common start, then how many characters were removed and inserted there.
    // Equal texts give their whole length and two zeros.
    ChangedSpan Expected;
};

class Differing : public testing::TestWithParam<DifferenceCase> {};

TEST_P(Differing, SpansOnlyWhatChanged) {
    const DifferenceCase& c = GetParam();
    EXPECT_EQ(forms::Difference(c.Before, c.After), c.Expected);
}

// The common start is measured first and the common end in what is left: "125" to "12,5" shares
// "12" and "5", which leaves one character inserted at 2. For "ab" to "abab" the start uses up all
// of "ab", so nothing is left for the end and the span is {2, 0, 2}.
INSTANTIATE_TEST_SUITE_P(
    Table, Differing,
    testing::Values(DifferenceCase{"same", u"12,5", u"12,5", {4, 0, 0}},
                    DifferenceCase{"inserted_inside", u"125", u"12,5", {2, 0, 1}},
                    DifferenceCase{"removed_at_the_end", u"12,5", u"12", {2, 2, 0}},
                    DifferenceCase{"replaced_inside", u"1a2", u"1bc2", {1, 1, 2}},
                    DifferenceCase{"from_empty", u"", u"ab", {0, 0, 2}},
                    // A repeated letter is taken from the common start first.
                    DifferenceCase{"one_of_a_repeat_removed", u"aaa", u"aa", {2, 1, 0}},
                    // The common start and end never overlap.
                    DifferenceCase{"text_repeated", u"ab", u"abab", {2, 0, 2}}),
    test_support::RowName());

}  // namespace
