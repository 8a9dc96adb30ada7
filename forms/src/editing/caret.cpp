/*
 * Works out where the editing keys take the caret and what they delete, from the text and
 * positions passed in alone. Moves go through MovedTo, which keeps the anchor to extend a
 * selection or brings it along to drop it.
 */
#include "editing/caret.h"

#include "editing/text_boundaries.h"

namespace forms {

Caret CaretOf(qsizetype cursor, qsizetype selectionStart, qsizetype selectionLength) {
    if (selectionLength <= 0) {
        return {cursor, cursor};
    }
    // The anchor is the end away from the cursor: for a selection from 2 of length 3, cursor 2
    // gives anchor 5 and cursor 5 gives anchor 2.
    const qsizetype anchor =
        cursor == selectionStart ? selectionStart + selectionLength : selectionStart;
    return {anchor, cursor};
}

Caret MovedTo(Caret caret, qsizetype position, bool select) {
    return {select ? caret.Anchor : position, position};
}

Caret AfterArrow(QStringView text, Caret caret, Step step, bool right, bool select,
                 ArrowRules rules) {
    if (step == Step::Character && !select && caret.HasSelection() && rules.CollapseSelection) {
        return MovedTo(caret, right ? caret.End() : caret.Start(), false);
    }
    // True for the right arrow in left-to-right text and for the left arrow in right-to-left text.
    const bool forward = right != rules.RightToLeft;
    qsizetype to = 0;
    if (step == Step::Character) {
        to = forward ? NextCharacter(text, caret.Cursor) : PreviousCharacter(text, caret.Cursor);
    } else {
        to = forward ? NextWord(text, caret.Cursor) : PreviousWord(text, caret.Cursor);
    }
    return MovedTo(caret, to, select);
}

Caret WordDeletion(QStringView text, Caret caret, bool forward) {
    // With anchor 0 and cursor 4, a word back to 0 would select nothing, so 0 to 4 is returned
    // unchanged.
    const Caret moved = MovedTo(
        caret, forward ? NextWord(text, caret.Cursor) : PreviousWord(text, caret.Cursor), true);
    // A held selection that the word move would undo is deleted as it stands,
    // as Delete and Backspace delete it: never nothing, never a character beyond.
    return moved.HasSelection() || !caret.HasSelection() ? moved : caret;
}

std::pair<qsizetype, qsizetype> DeleteRange(QStringView text, Caret caret) {
    if (caret.HasSelection()) {
        return {caret.Start(), caret.End()};
    }
    return {caret.Cursor, NextCharacter(text, caret.Cursor)};
}

}  // namespace forms
