// The one change a field keeps, played through sequences of changes, caret
// moves and undos on texts alone: which steps join into one change and what
// an undo gives back.

#include "editing/last_change.h"

#include <gtest/gtest.h>
#include <vector>

#include "test_support/table_rows.h"

namespace {

using forms::Caret;
using forms::LastChange;
using forms::TextState;
using test_support::PrintTo;

// One step of a scenario. Text is the whole text after a change, not the characters typed, and
// matters only to Type, Edit and Grouped. Move uses At alone, and the other kinds use neither.
struct Step {
    enum Kind { Type, Edit, Grouped, GroupEdge, Move, Undo, Forget } Kind;
    const char* Text = "";
    Caret At{};
};

// The caret is collapsed, with anchor and cursor both at the given position, as it is after a
// change that leaves nothing selected.
Step Typed(const char* text, qsizetype at) {
    return {Step::Type, text, {at, at}};
}
Step Edited(const char* text, qsizetype at) {
    return {Step::Edit, text, {at, at}};
}
// Changes made this way join into one as long as no group edge comes between them.
Step InGroup(const char* text, qsizetype at) {
    return {Step::Grouped, text, {at, at}};
}
// The same step opens and closes a group, since LastChange is told of an edge but not which one it
// is.
const Step kGroupEdge{Step::GroupEdge};
const Step kUndo{Step::Undo};
const Step kForget{Step::Forget};
Step MovedTo(Caret caret) {
    return {Step::Move, "", caret};
}

struct Scenario {
    const char* Name;
    TextState Start;
    std::vector<Step> Steps;
    const char* Shown;  // the text at the end
    Caret At;
    // Stays true after an undo, because a second undo brings the change back. In the table it is
    // false only where no change is kept: at the start and after Forget.
    bool CanUndo;
    // True once an undo has taken the change back, false again when a second undo has restored it.
    bool CanRedo;
};

// Plays the steps as a field does: the state after a change is its own, so the
// change is recorded without it and an undo is told the text shown.
TextState Play(const Scenario& scenario, LastChange& last) {
    TextState shown = scenario.Start;
    for (const Step& step : scenario.Steps) {
        const TextState now{QString::fromUtf8(step.Text), step.At};
        switch (step.Kind) {
            case Step::Type:
            case Step::Edit:
            case Step::Grouped:
                // Here shown is still the state before the step, which is what an undo must give
                // back, so it may be replaced only after Record.
                last.Record(shown, {QString(), now.Caret}, step.Kind == Step::Type,
                            step.Kind == Step::Grouped);
                shown = now;
                break;
            case Step::GroupEdge:
                last.GroupBoundary();
                break;
            case Step::Move:
                shown.Caret = step.At;
                // This is told even when the caret stays where it was. LastChange has to tell the
                // two apart, and one row checks that such a move does not end a run.
                last.CaretMoved(step.At);
                break;
            case Step::Undo:
                // The text shown goes in because Record never got it; LastChange needs it to give
                // it back when this undo is itself undone. With no change kept, no value comes
                // back and the field stays as it is.
                if (auto restored = last.Undo(shown.Text)) {
                    shown = *restored;
                }
                break;
            case Step::Forget:
                last.Forget();
                break;
        }
    }
    return shown;
}

class OneChange : public testing::TestWithParam<Scenario> {};

TEST_P(OneChange, UndoGivesBackTheStateBeforeIt) {
    const Scenario& c = GetParam();
    // Each row gets a LastChange of its own, so no kept change or open group carries over from
    // another row.
    LastChange last;
    const TextState shown = Play(c, last);
    EXPECT_EQ(shown.Text, QString::fromUtf8(c.Shown));
    EXPECT_EQ(shown.Caret.Anchor, c.At.Anchor);
    EXPECT_EQ(shown.Caret.Cursor, c.At.Cursor);
    EXPECT_EQ(last.CanUndo(), c.CanUndo);
    EXPECT_EQ(last.CanRedo(), c.CanRedo);
}

const TextState kEmpty{};

// Typing joins while nothing interrupts it: after "a", "ab", "abc" one undo gives the empty text.
// A move from 2 to 1 cuts the run, so the undo after "aXb" takes back only the X and returns "ab"
// with the caret at 1. Of two group edges in a row, the first closes one group and the second
// opens the next. The row names serve as test names, hence underscores for blanks.
INSTANTIATE_TEST_SUITE_P(
    Table, OneChange,
    testing::Values(Scenario{"nothing_to_undo", kEmpty, {kUndo}, "", {0, 0}, false, false},
                    Scenario{"a_run_of_typing_is_one_change",
                             kEmpty,
                             {Typed("a", 1), Typed("ab", 2), Typed("abc", 3), kUndo},
                             "",
                             {0, 0},
                             true,
                             true},
                    Scenario{
                        "a_caret_move_ends_the_run",
                        kEmpty,
                        {Typed("a", 1), Typed("ab", 2), MovedTo({1, 1}), Typed("aXb", 2), kUndo},
                        "ab",
                        {1, 1},
                        true,
                        true},
                    Scenario{"a_move_to_where_the_caret_is_keeps_the_run",
                             kEmpty,
                             {Typed("a", 1), MovedTo({1, 1}), Typed("ab", 2), kUndo},
                             "",
                             {0, 0},
                             true,
                             true},
                    Scenario{"edits_never_join",
                             kEmpty,
                             {Edited("x", 1), Edited("xy", 2), kUndo},
                             "x",
                             {1, 1},
                             true,
                             true},
                    Scenario{"typing_after_an_edit_is_a_change_of_its_own",
                             kEmpty,
                             {Edited("x", 1), Typed("xy", 2), kUndo},
                             "x",
                             {1, 1},
                             true,
                             true},
                    Scenario{"undoing_again_undoes_the_undo",
                             kEmpty,
                             {Typed("a", 1), Typed("ab", 2), kUndo, kUndo},
                             "ab",
                             {2, 2},
                             true,
                             false},
                    Scenario{"typing_after_an_undo_starts_anew",
                             kEmpty,
                             {Typed("a", 1), kUndo, Typed("b", 1), kUndo},
                             "",
                             {0, 0},
                             true,
                             true},
                    Scenario{"a_group_is_one_change",
                             kEmpty,
                             {kGroupEdge, InGroup("x", 1), InGroup("xy", 2), InGroup("xyz", 3),
                              kGroupEdge, kUndo},
                             "",
                             {0, 0},
                             true,
                             true},
                    Scenario{"the_next_group_is_another_change",
                             kEmpty,
                             {kGroupEdge, InGroup("x", 1), kGroupEdge, kGroupEdge, InGroup("xy", 2),
                              kGroupEdge, kUndo},
                             "x",
                             {1, 1},
                             true,
                             true},
                    Scenario{"a_selection_comes_back_selected",
                             {QStringLiteral("abc"), {0, 3}},
                             {Typed("x", 1), kUndo},
                             "abc",
                             {0, 3},
                             true,
                             true},
                    Scenario{"a_text_set_by_the_program_leaves_nothing_to_undo",
                             kEmpty,
                             {Typed("a", 1), kForget, kUndo},
                             "a",
                             {1, 1},
                             false,
                             false}),
    test_support::RowName());

}  // namespace
