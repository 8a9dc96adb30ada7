#pragma once
// The one change a field keeps for undo, by the classic edit field's rules:
// a run of typing with no caret move in between is one change, so are all the
// steps of a group, and undoing again undoes the undo. Rules on texts and
// carets alone: the field reports what it shows and restores what it is given.

#include <QString>
#include <optional>

#include "editing/caret.h"

namespace forms {

struct TextState {
    QString Text;
    forms::Caret Caret;
};

class LastChange {
public:
    // A change from `before` to `after`. It joins the last change when both
    // are steps of one group, or both typing with the caret left where the
    // last one put it. `after`'s text may be left empty while the field holds
    // it: Undo asks for it.
    void Record(TextState before, TextState after, bool typing, bool grouped);
    // A group begins or ends: its first change joins nothing before it.
    void GroupBoundary() { groupRecorded_ = false; }
    // The caret moved between changes: typing after it starts a new change
    // unless the caret is where the last change left it.
    void CaretMoved(Caret now);
    // Whether typing now would join the last change.
    bool RunOpen() const { return runOpen_ && last_ && !last_->undone; }

    // The state to restore, given the text shown now; nothing without a change.
    std::optional<TextState> Undo(QString shownText);
    bool CanUndo() const { return last_.has_value(); }
    // Redo is an undo of an undone change.
    bool CanRedo() const { return last_ && last_->undone; }
    // A text set by the program is no change to undo, even the one shown.
    void Forget();

private:
    struct Change {
        TextState before;
        TextState after;
        bool undone = false;
    };

    std::optional<Change> last_;
    bool runOpen_ = false;        // the last change was typing that more typing continues
    bool groupRecorded_ = false;  // the group under way has begun its change
};

}  // namespace forms
