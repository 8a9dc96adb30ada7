#pragma once
// A one-line field's caret and selection, and where the editing keys take
// them: rules on the text alone, which know no widget and draw nothing, so
// that a field of any length does the same.

#include <QStringView>
#include <algorithm>
#include <utility>

namespace forms {

// The selection runs from the anchor, the end that stays when the caret moves
// with Shift, to the cursor, where the caret is; both equal, nothing is selected.
struct Caret {
    qsizetype Anchor = 0;
    qsizetype Cursor = 0;

    qsizetype Start() const { return std::min(Anchor, Cursor); }
    qsizetype End() const { return std::max(Anchor, Cursor); }
    bool HasSelection() const { return Anchor != Cursor; }
    bool operator==(const Caret&) const = default;
};

// The caret of a field that reports its cursor and its selection's start and
// length (a length of 0 for none, whatever the start).
Caret CaretOf(qsizetype cursor, qsizetype selectionStart, qsizetype selectionLength);

// The caret moved to `position`, the selection extended to it when `select`.
Caret MovedTo(Caret caret, qsizetype position, bool select);

// What one arrow press moves over.
enum class Step { Character, Word };

// How the field's arrows behave: a right-to-left text swaps what they move
// to; under some keyboard schemes an arrow pressed over a selection goes to
// its end instead of moving.
struct ArrowRules {
    bool RightToLeft = false;
    bool CollapseSelection = false;
};

// The caret after the right (or left) arrow, with Ctrl for a word and Shift to select.
Caret AfterArrow(QStringView text, Caret caret, Step step, bool right, bool select,
                 ArrowRules rules);

// What Ctrl+Delete (`forward`) or Ctrl+Backspace selects before it deletes
// the selection: the selection's moving end goes a word on, in the text's
// order; a held selection that this would leave empty stays as it is.
Caret WordDeletion(QStringView text, Caret caret, bool forward);

// What Delete removes, [first, second): the selection, or else the grapheme
// after the caret.
std::pair<qsizetype, qsizetype> DeleteRange(QStringView text, Caret caret);

}  // namespace forms
