// Where the editing keys take a field's caret and selection, on the text
// alone: the same rules serve a field of any length.

#include "editing/caret.h"

#include <gtest/gtest.h>
#include <QString>

#include "editing_printers.h"
#include "test_support/table_rows.h"

namespace {

using forms::ArrowRules;
using forms::Caret;
using forms::Step;
using test_support::PrintTo;

// Tables of field texts, carets and key presses are run through the functions that turn a field's
// report into a caret, move it by an arrow and choose what a deletion takes. A Caret is written
// {anchor, cursor}: the anchor is the end that stays while selecting, the cursor the end that
// moves, and two equal numbers mean that nothing is selected. Positions count UTF-16 code units,
// as QString does. Each parameterized suite feeds its own row type to one function, and a plain
// test at the end covers the Delete key.
const QString kWords = QStringLiteral("один два");
// "e" with a combining acute accent, then an emoji of two code units.
const QString kGraphemes = QStringLiteral("e\u0301\U0001F600x");
// Each letter is one code unit, so position 1 has room for a step either way.
const QString kHebrew = QStringLiteral("אבג");

// A start and a length have no direction, so only the cursor tells which end of the selection
// moves.
struct FieldReport {
    const char* Name;
    qsizetype Cursor;
    // With nothing selected the start is -1, and both ends of the expected caret are then the
    // cursor.
    qsizetype SelectionStart;
    qsizetype SelectionLength;
    Caret Expected;
};

class CaretOfField : public testing::TestWithParam<FieldReport> {};

// A start of 1 and a length of 4 span 1 to 5: a cursor at 5 leaves 1 as the anchor, and a cursor
// at 1 leaves 5.
TEST_P(CaretOfField, AnchorIsTheSelectionsOtherEnd) {
    const FieldReport& c = GetParam();
    EXPECT_EQ(forms::CaretOf(c.Cursor, c.SelectionStart, c.SelectionLength), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(Table, CaretOfField,
                         testing::Values(FieldReport{"nothing_selected", 2, -1, 0, {2, 2}},
                                         FieldReport{"cursor_at_the_end", 5, 1, 4, {1, 5}},
                                         FieldReport{"cursor_at_the_start", 1, 1, 4, {5, 1}}),
                         test_support::RowName());

struct ArrowCase {
    const char* Name;
    // One of the constant texts above. In kWords the blank is unit 4, the second word starts at 5
    // and the end is 8; in kGraphemes a caret may stand at 0, 2, 4 or 5 only.
    const QString* Text;
    Caret From;
    Step By;
    // The key, not the direction in the text: under kRightToLeft the right arrow takes 1 to 0.
    bool Right;
    // When set, the anchor stays and only the cursor moves; otherwise both ends land on the same
    // position.
    bool Select;
    ArrowRules Rules;
    Caret Expected;
};

class ArrowPress : public testing::TestWithParam<ArrowCase> {};

TEST_P(ArrowPress, MovesTheCaret) {
    const ArrowCase& c = GetParam();
    EXPECT_EQ(forms::AfterArrow(*c.Text, c.From, c.By, c.Right, c.Select, c.Rules), c.Expected);
}

constexpr ArrowRules kPlain{};
// With this rule an arrow by character, without selecting, goes to the selection's end on the
// key's side instead of stepping: right from {4, 1} gives 4, where a step from the cursor gives 2.
constexpr ArrowRules kCollapsing{.CollapseSelection = true};
constexpr ArrowRules kRightToLeft{.RightToLeft = true};

// The rows for the collapsing rule start with the cursor at the end away from the key, so that a
// step from the cursor cannot pass for a collapse. The word row from {3, 1} expects 5, the start
// of the next word, where a collapse would stop at 3.
INSTANTIATE_TEST_SUITE_P(
    Table, ArrowPress,
    testing::Values(
        ArrowCase{"right", &kWords, {1, 1}, Step::Character, true, false, kPlain, {2, 2}},
        ArrowCase{"left", &kWords, {1, 1}, Step::Character, false, false, kPlain, {0, 0}},
        ArrowCase{
            "right_at_the_end", &kWords, {8, 8}, Step::Character, true, false, kPlain, {8, 8}},
        ArrowCase{
            "left_at_the_start", &kWords, {0, 0}, Step::Character, false, false, kPlain, {0, 0}},
        ArrowCase{"over_a_combining_mark",
                  &kGraphemes,
                  {0, 0},
                  Step::Character,
                  true,
                  false,
                  kPlain,
                  {2, 2}},
        ArrowCase{"over_a_surrogate_pair",
                  &kGraphemes,
                  {2, 2},
                  Step::Character,
                  true,
                  false,
                  kPlain,
                  {4, 4}},
        ArrowCase{"back_over_a_surrogate_pair",
                  &kGraphemes,
                  {4, 4},
                  Step::Character,
                  false,
                  false,
                  kPlain,
                  {2, 2}},
        ArrowCase{"shift_selects", &kWords, {1, 1}, Step::Character, true, true, kPlain, {1, 2}},
        ArrowCase{"shift_shrinks_the_selection",
                  &kWords,
                  {1, 4},
                  Step::Character,
                  false,
                  true,
                  kPlain,
                  {1, 3}},
        ArrowCase{"arrow_over_a_selection_moves_from_the_cursor",
                  &kWords,
                  {4, 1},
                  Step::Character,
                  true,
                  false,
                  kPlain,
                  {2, 2}},
        ArrowCase{"collapsing_right_goes_to_the_end",
                  &kWords,
                  {4, 1},
                  Step::Character,
                  true,
                  false,
                  kCollapsing,
                  {4, 4}},
        ArrowCase{"collapsing_left_goes_to_the_start",
                  &kWords,
                  {1, 4},
                  Step::Character,
                  false,
                  false,
                  kCollapsing,
                  {1, 1}},
        ArrowCase{"shift_never_collapses",
                  &kWords,
                  {4, 1},
                  Step::Character,
                  true,
                  true,
                  kCollapsing,
                  {4, 2}},
        ArrowCase{
            "words_never_collapse", &kWords, {3, 1}, Step::Word, true, false, kCollapsing, {5, 5}},
        ArrowCase{"word_right_stops_after_the_blank",
                  &kWords,
                  {0, 0},
                  Step::Word,
                  true,
                  false,
                  kPlain,
                  {5, 5}},
        ArrowCase{"word_left_stops_at_the_word",
                  &kWords,
                  {8, 8},
                  Step::Word,
                  false,
                  false,
                  kPlain,
                  {5, 5}},
        ArrowCase{"word_right_selects", &kWords, {0, 0}, Step::Word, true, true, kPlain, {0, 5}},
        ArrowCase{"right_to_left_right_goes_back",
                  &kHebrew,
                  {1, 1},
                  Step::Character,
                  true,
                  false,
                  kRightToLeft,
                  {0, 0}},
        ArrowCase{"right_to_left_left_goes_on",
                  &kHebrew,
                  {1, 1},
                  Step::Character,
                  false,
                  false,
                  kRightToLeft,
                  {2, 2}}),
    test_support::RowName());

struct DeletionCase {
    const char* Name;
    const QString* Text;
    Caret From;
    bool Forward;
    // The selection that the deletion is to take, not the caret left after it.
    Caret Expected;
};

class WordDeletion : public testing::TestWithParam<DeletionCase> {};

// The anchor stays and the cursor moves by a word, even across the anchor: back from {6, 8} the
// cursor goes to 5, so {6, 5} selects only unit 5.
TEST_P(WordDeletion, SelectsAWordOnFromTheCursor) {
    const DeletionCase& c = GetParam();
    // The qualifier is needed, since the fixture has the same name and would be found first.
    EXPECT_EQ(forms::WordDeletion(*c.Text, c.From, c.Forward), c.Expected);
}

// Only a move that ends exactly on the anchor leaves the caret as it was, because the selection
// would otherwise become empty: forward from {5, 2} would give {5, 5}. From {3, 1} the same move
// also ends at 5, which is past the anchor, so it gives {3, 5}.
INSTANTIATE_TEST_SUITE_P(
    Table, WordDeletion,
    testing::Values(DeletionCase{"forward", &kWords, {0, 0}, true, {0, 5}},
                    DeletionCase{"back", &kWords, {8, 8}, false, {8, 5}},
                    DeletionCase{"forward_from_a_selection", &kWords, {2, 4}, true, {2, 5}},
                    DeletionCase{"back_from_a_selection", &kWords, {6, 8}, false, {6, 5}},
                    DeletionCase{"nothing_at_the_end", &kWords, {8, 8}, true, {8, 8}},
                    // The move would end on the selection's other end: what
                    // is selected goes, as Delete and Backspace take it.
                    DeletionCase{"forward_onto_the_anchor", &kWords, {5, 2}, true, {5, 2}},
                    DeletionCase{"back_onto_the_anchor", &kWords, {0, 3}, false, {0, 3}},
                    DeletionCase{"forward_past_the_anchor", &kWords, {3, 1}, true, {3, 5}},
                    DeletionCase{"back_over_the_whole_selection", &kWords, {8, 6}, false, {8, 5}}),
    test_support::RowName());

// The pair is a start and an end, not a start and a length, and the start is the lower one
// whichever way the selection was made: {4, 1} gives 1 and 4. At the end of the text both are 8,
// an empty range.
TEST(DeleteKey, RemovesTheSelectionOrTheWholeGraphemeAfterTheCaret) {
    EXPECT_EQ(forms::DeleteRange(kWords, {4, 1}), std::make_pair(qsizetype{1}, qsizetype{4}));
    EXPECT_EQ(forms::DeleteRange(kGraphemes, {0, 0}), std::make_pair(qsizetype{0}, qsizetype{2}));
    EXPECT_EQ(forms::DeleteRange(kGraphemes, {2, 2}), std::make_pair(qsizetype{2}, qsizetype{4}));
    EXPECT_EQ(forms::DeleteRange(kWords, {8, 8}), std::make_pair(qsizetype{8}, qsizetype{8}));
}

}  // namespace
