/*
 * Carries out editing keys on a QLineEdit by working from its text, cursor and selection instead
 * of its layout. Prepare comes before a new text is set and Follow after it; between them they
 * switch the echo mode, which decides whether HandleKey goes on to HandleLongKey. Moves compute a
 * new caret and end in SelectBetween. Deletions first select what is to go, then have OneLevelUndo
 * replace that selection by nothing, so the field's own selection is what passes from step to
 * step.
 */
#include "field/line_editing.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "editing/caret.h"
#include "editing/text_boundaries.h"
#include "field/one_level_undo.h"
#include "text/long_text.h"

namespace forms {
namespace {

// Whether an arrow pressed over a selection first goes to the selection's
// end, as Qt's field does under the desktop's keyboard scheme (X11 yes,
// Windows no). The scheme is not public, so a field of Qt's own is asked.
bool ArrowsCollapseSelection() {
    // Asked once per run, the answer being kept in the static. The selection covers 0 to 2 with
    // the cursor at 2: Left leaves the cursor at 0 if it collapses the selection, at 1 if it
    // merely steps.
    static const bool collapses = [] {
        QLineEdit probe(QStringLiteral("abc"));
        probe.setSelection(0, 2);
        QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
        QCoreApplication::sendEvent(&probe, &left);
        return probe.cursorPosition() == 0;
    }();
    return collapses;
}

}  // namespace

LineEditing::LineEditing(QLineEdit& field, OneLevelUndo& undo) : field_(field), undo_(undo) {}

// The echo mode is the only record of the long state, so NoEcho set by other code would count as a
// long text.
bool LineEditing::Active() const {
    return field_.echoMode() == QLineEdit::NoEcho;
}

void LineEditing::Prepare(qsizetype length) {
    // Back to a shown text only once the long one is gone (Follow).
    if (length >= kLongText) {
        Follow(length);
    }
}

void LineEditing::Follow(qsizetype length) {
    // The cached direction belongs to the old text and must go even when the echo mode stays the
    // same.
    rightToLeft_.reset();
    const bool longText = length >= kLongText;
    if (longText != Active()) {
        // Qt's field would tell input methods that a text it does not show is
        // secret, and they would stop composing and predicting in it.
        const Qt::InputMethodHints hints = field_.inputMethodHints();
        // setEchoMode rewrites the input method hints, so they are read before it and put back
        // after it.
        field_.setEchoMode(longText ? QLineEdit::NoEcho : QLineEdit::Normal);
        field_.setInputMethodHints(hints);
    }
}

qsizetype LineEditing::Anchor() const {
    return CaretOf(field_.cursorPosition(), field_.selectionStart(), field_.selectionLength())
        .Anchor;
}

// The length handed to setSelection is signed, which keeps the cursor at the moving end: anchor 5
// and position 2 give setSelection(5, -3), with the cursor at 2.
void LineEditing::SelectBetween(qsizetype anchor, qsizetype position) {
    if (anchor == position) {
        field_.deselect();
        field_.setCursorPosition(static_cast<int>(position));
    } else {
        field_.setSelection(static_cast<int>(anchor), static_cast<int>(position - anchor));
    }
}

void LineEditing::Arrow(Step step, bool right, bool select) {
    const Caret caret =
        CaretOf(field_.cursorPosition(), field_.selectionStart(), field_.selectionLength());
    // The scheme is asked only over a selection: asking makes a field of its own.
    const ArrowRules rules{.RightToLeft = RightToLeft(),
                           .CollapseSelection = caret.HasSelection() && ArrowsCollapseSelection()};
    const Caret moved = AfterArrow(field_.text(), caret, step, right, select, rules);
    SelectBetween(moved.Anchor, moved.Cursor);
}

bool LineEditing::RightToLeft() const {
    if (!rightToLeft_) {
        // Worked out on first use, then kept until Follow resets it.
        rightToLeft_ = IsRightToLeft(field_.text());
    }
    return *rightToLeft_;
}

void LineEditing::DeleteWord(bool forward) {
    const Caret selected = WordDeletion(
        field_.text(),
        CaretOf(field_.cursorPosition(), field_.selectionStart(), field_.selectionLength()),
        forward);
    SelectBetween(selected.Anchor, selected.Cursor);
    // When there is no word to take, nothing is selected and the last undoable change stays as it
    // was.
    if (field_.hasSelectedText()) {
        undo_.ReplaceSelection({});
    }
}

void LineEditing::Remove(qsizetype from, qsizetype to, bool copy) {
    // An empty range leaves the clipboard, the selection and the undo state alone, as when
    // deleting to the end with the cursor already there.
    if (from == to) {
        return;
    }
    SelectBetween(from, to);
    // The copy reads the selection, so it has to come before the replacement removes it.
    if (copy) {
        Copy(QClipboard::Clipboard);
    }
    undo_.ReplaceSelection({});
}

// Qt's own copy() works only in Normal echo mode, so the selected text is put on the clipboard
// directly. With nothing selected the clipboard keeps its content.
void LineEditing::Copy(QClipboard::Mode mode) const {
    if (field_.hasSelectedText()) {
        QGuiApplication::clipboard()->setText(field_.selectedText(), mode);
    }
}

void LineEditing::OfferSelection() const {
    if (QGuiApplication::clipboard()->supportsSelection()) {
        Copy(QClipboard::Selection);
    }
}

bool LineEditing::HandleKey(const QKeyEvent& event) {
    const bool forward = event.matches(QKeySequence::DeleteEndOfWord);
    if (forward || event.matches(QKeySequence::DeleteStartOfWord)) {
        if (!field_.isReadOnly()) {
            DeleteWord(forward);
        }
        // Reported as handled even in a read-only field, so the key is not passed on as unhandled.
        return true;
    }
    return Active() && HandleLongKey(event);
}

bool LineEditing::HandleLongKey(const QKeyEvent& event) {
    const bool selection = field_.hasSelectedText();
    const bool editable = !field_.isReadOnly();
    if (event.matches(QKeySequence::Copy)) {
        Copy(QClipboard::Clipboard);
        // Returns early because copying changes no selection, so there is none to offer.
        return true;
    }
    if (event.matches(QKeySequence::Cut)) {
        if (selection && editable) {
            Remove(field_.selectionStart(), field_.selectionEnd(), true);
        }
    } else if (event.matches(QKeySequence::DeleteEndOfLine)) {
        if (editable) {
            // Counts from the cursor, not the selection: with 5 to 9 selected and the cursor at 9,
            // the text from 9 on goes.
            Remove(field_.cursorPosition(), field_.text().size(), true);
        }
    } else if (event.matches(QKeySequence::DeleteCompleteLine)) {
        if (editable) {
            Remove(0, field_.text().size(), true);
        }
    } else if (event.matches(QKeySequence::MoveToNextChar)) {
        // The first flag names the arrow pressed, not the direction in the text; Arrow passes the
        // right-to-left rule along separately.
        Arrow(Step::Character, true, false);
    } else if (event.matches(QKeySequence::MoveToPreviousChar)) {
        Arrow(Step::Character, false, false);
    } else if (event.matches(QKeySequence::SelectNextChar)) {
        Arrow(Step::Character, true, true);
    } else if (event.matches(QKeySequence::SelectPreviousChar)) {
        Arrow(Step::Character, false, true);
    } else if (event.matches(QKeySequence::MoveToNextWord)) {
        Arrow(Step::Word, true, false);
    } else if (event.matches(QKeySequence::MoveToPreviousWord)) {
        Arrow(Step::Word, false, false);
    } else if (event.matches(QKeySequence::SelectNextWord)) {
        Arrow(Step::Word, true, true);
    } else if (event.matches(QKeySequence::SelectPreviousWord)) {
        Arrow(Step::Word, false, true);
    } else if (event.matches(QKeySequence::Delete)) {
        if (editable) {
            const auto [from, to] =
                DeleteRange(field_.text(), CaretOf(field_.cursorPosition(), field_.selectionStart(),
                                                   field_.selectionLength()));
            Remove(from, to, false);
        }
    } else {
        return false;
    }
    // Reached by every handled key but Copy, including edits a read-only field refuses. A move
    // that leaves nothing selected does not touch the mouse selection.
    OfferSelection();
    return true;
}

}  // namespace forms
