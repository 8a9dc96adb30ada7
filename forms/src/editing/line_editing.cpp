/*
 * Takes over editing keys from a QLineEdit, above all while its text is long. Deleting a word is
 * handled at any length, the other keys only while the field is Active. The field's NoEcho mode is
 * itself the flag for that: Prepare sets it before a long text arrives, and Follow adjusts it once
 * the text has changed. Caret moves go through SelectBetween, and deletions select their range
 * first and then hand it to undo_.
 */
#include "editing/line_editing.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "editing/one_level_undo.h"
#include "text/long_text.h"
#include "text/text_boundaries.h"

namespace forms {
namespace {

// Whether an arrow pressed over a selection first goes to the selection's
// end, as Qt's field does under the desktop's keyboard scheme (X11 yes,
// Windows no). The scheme is not public, so a field of Qt's own is asked.
bool ArrowsCollapseSelection() {
    // The probe runs once, on first use. Its cursor starts at 2, so the left arrow puts it at 0 if
    // the selection collapses and at 1 if it simply moves.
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

bool LineEditing::Active() const {
    // Under NoEcho Qt displays none of the text and so has no long line to lay out.
    return field_.echoMode() == QLineEdit::NoEcho;
}

void LineEditing::Prepare(qsizetype length) {
    // Back to a shown text only once the long one is gone (Follow).
    if (length >= kLongText) {
        Follow(length);
    }
}

void LineEditing::Follow(qsizetype length) {
    // The direction belongs to the old text; RightToLeft works it out again when next asked, and
    // so scans the text once per change rather than on each key.
    rightToLeft_.reset();
    const bool longText = length >= kLongText;
    if (longText != Active()) {
        // Qt's field would tell input methods that a text it does not show is
        // secret, and they would stop composing and predicting in it.
        const Qt::InputMethodHints hints = field_.inputMethodHints();
        field_.setEchoMode(longText ? QLineEdit::NoEcho : QLineEdit::Normal);
        field_.setInputMethodHints(hints);
    }
}

qsizetype LineEditing::Anchor() const {
    const int cursor = field_.cursorPosition();
    if (!field_.hasSelectedText()) {
        return cursor;
    }
    // Qt reports only the two ends and the cursor, so the anchor is whichever end the cursor is
    // not at.
    return cursor == field_.selectionStart() ? field_.selectionEnd() : field_.selectionStart();
}

void LineEditing::SelectBetween(qsizetype anchor, qsizetype position) {
    if (anchor == position) {
        field_.deselect();
        field_.setCursorPosition(static_cast<int>(position));
    } else {
        field_.setSelection(static_cast<int>(anchor), static_cast<int>(position - anchor));
    }
}

void LineEditing::MoveTo(qsizetype position, bool select) {
    SelectBetween(select ? Anchor() : position, position);
}

void LineEditing::MoveByCharacter(bool forward, bool select) {
    const QString text = field_.text();
    const qsizetype cursor = field_.cursorPosition();
    // The callers pass the direction on screen, where "next" means right; in a right-to-left text
    // that is backward in the string.
    if (RightToLeft()) {
        forward = !forward;
    }
    MoveTo(forward ? NextCharacter(text, cursor) : PreviousCharacter(text, cursor), select);
}

void LineEditing::MoveByWord(bool forward, bool select) {
    const QString text = field_.text();
    const qsizetype cursor = field_.cursorPosition();
    if (RightToLeft()) {
        forward = !forward;
    }
    MoveTo(forward ? NextWord(text, cursor) : PreviousWord(text, cursor), select);
}

bool LineEditing::RightToLeft() const {
    if (!rightToLeft_) {
        rightToLeft_ = IsRightToLeft(field_.text());
    }
    return *rightToLeft_;
}

void LineEditing::DeleteWord(bool forward) {
    const QString text = field_.text();
    const qsizetype cursor = field_.cursorPosition();
    // An existing selection keeps its anchor and is extended by a word, so all of it is deleted.
    // If the move selects nothing, undo_ is not called and records no empty change.
    MoveTo(forward ? NextWord(text, cursor) : PreviousWord(text, cursor), true);
    if (field_.hasSelectedText()) {
        undo_.ReplaceSelection({});
    }
}

void LineEditing::Remove(qsizetype from, qsizetype to, bool copy) {
    if (from == to) {
        return;
    }
    // Both Copy and ReplaceSelection work on the field's selection, so the range has to be
    // selected before either, and the copy must come before the text is gone.
    SelectBetween(from, to);
    if (copy) {
        Copy(QClipboard::Clipboard);
    }
    undo_.ReplaceSelection({});
}

void LineEditing::Copy(QClipboard::Mode mode) const {
    if (field_.hasSelectedText()) {
        // Qt's own copy() does nothing unless the echo mode is Normal, so the text is put on the
        // clipboard here.
        QGuiApplication::clipboard()->setText(field_.selectedText(), mode);
    }
}

void LineEditing::OfferSelection() const {
    // Only some platforms, such as X11, have a selection clipboard besides the ordinary one.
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
        // The key counts as handled in a read-only field too, so that it is not passed on to Qt.
        return true;
    }
    return Active() && HandleLongKey(event);
}

bool LineEditing::HandleLongKey(const QKeyEvent& event) {
    const bool selection = field_.hasSelectedText();
    const bool editable = !field_.isReadOnly();
    // Without a selection there is nothing to collapse, and the probe field is not needed.
    const bool collapses = selection && ArrowsCollapseSelection();
    if (event.matches(QKeySequence::Copy)) {
        Copy(QClipboard::Clipboard);
        return true;
    }
    if (event.matches(QKeySequence::Cut)) {
        // With no selection or a read-only field, nothing is cut, but the key is still taken.
        if (selection && editable) {
            Remove(field_.selectionStart(), field_.selectionEnd(), true);
        }
    } else if (event.matches(QKeySequence::DeleteEndOfLine)) {
        if (editable) {
            // Deletes from the cursor to the end and copies that piece, whatever was selected
            // before.
            Remove(field_.cursorPosition(), field_.text().size(), true);
        }
    } else if (event.matches(QKeySequence::DeleteCompleteLine)) {
        if (editable) {
            Remove(0, field_.text().size(), true);
        }
    } else if (event.matches(QKeySequence::MoveToNextChar)) {
        if (collapses) {
            MoveTo(field_.selectionEnd(), false);
        } else {
            MoveByCharacter(true, false);
        }
    } else if (event.matches(QKeySequence::MoveToPreviousChar)) {
        if (collapses) {
            MoveTo(field_.selectionStart(), false);
        } else {
            MoveByCharacter(false, false);
        }
    } else if (event.matches(QKeySequence::SelectNextChar)) {
        MoveByCharacter(true, true);
    } else if (event.matches(QKeySequence::SelectPreviousChar)) {
        MoveByCharacter(false, true);
    } else if (event.matches(QKeySequence::MoveToNextWord)) {
        MoveByWord(true, false);
    } else if (event.matches(QKeySequence::MoveToPreviousWord)) {
        MoveByWord(false, false);
    } else if (event.matches(QKeySequence::SelectNextWord)) {
        MoveByWord(true, true);
    } else if (event.matches(QKeySequence::SelectPreviousWord)) {
        MoveByWord(false, true);
    } else if (event.matches(QKeySequence::Delete)) {
        if (editable) {
            const qsizetype cursor = field_.cursorPosition();
            if (selection) {
                Remove(field_.selectionStart(), field_.selectionEnd(), false);
            } else {
                // When no character follows the cursor, both ends are equal and Remove returns at
                // once.
                Remove(cursor, NextCharacter(field_.text(), cursor), false);
            }
        }
    } else {
        // Keys not listed here, typed characters among them, are left to the caller.
        return false;
    }
    // After a deletion or a plain move nothing is selected, and Copy then leaves the selection
    // clipboard as it was.
    OfferSelection();
    return true;
}

}  // namespace forms
