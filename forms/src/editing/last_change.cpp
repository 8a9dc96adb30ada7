/*
 * Holds a single change as a before and an after state. Undo returns the before state and swaps
 * the two, so that the next Undo leads back again.
 */
#include "editing/last_change.h"

#include <utility>

namespace forms {

void LastChange::Record(TextState before, TextState after, bool typing, bool grouped) {
    const bool joins =
        last_ && !last_->undone && ((grouped && groupRecorded_) || (typing && runOpen_));
    if (joins) {
        // The old before state stays: after "a" and "ab" typed in one run, a single Undo removes
        // both letters.
        last_->after = std::move(after);
    } else {
        last_ = Change{std::move(before), std::move(after)};
    }
    groupRecorded_ = grouped;
    runOpen_ = typing;
}

void LastChange::CaretMoved(Caret now) {
    if (runOpen_ && last_ && now != last_->after.Caret) {
        runOpen_ = false;
    }
}

std::optional<TextState> LastChange::Undo(QString shownText) {
    if (!last_) {
        return std::nullopt;
    }
    last_->after.Text = std::move(shownText);
    TextState restored = last_->before;
    std::swap(last_->before, last_->after);
    last_->undone = !last_->undone;
    runOpen_ = false;
    return restored;
}

void LastChange::Forget() {
    last_.reset();
    runOpen_ = false;
}

}  // namespace forms
