/*
 * Handles copying, moving and deleting in a line edit whose text is too long for Qt to lay out.
 * Such a field runs in NoEcho mode, and that mode is itself the record of the state, read by
 * Active and switched by Prepare and Follow. HandleKey takes over the keys that need the real
 * text, finds the new position near the cursor and applies it through MoveTo; deletions go through
 * the undo object. Other keys are left to the caller.
 */
#include "long_text_editing.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTextBoundaryFinder>
#include <algorithm>

#include "one_level_undo.h"

namespace forms {
namespace {

// Boundaries are looked for this far around a position: a character is a
// few code units, a word rarely longer.
constexpr qsizetype kReach = 256;

// The stretch [from, to) of `text` around `position`, never splitting a pair.
std::pair<qsizetype, qsizetype> Around(const QString& text, qsizetype position, qsizetype reach) {
    // Position 1000 with a reach of 256 gives [744, 1256), one unit wider at an end that would
    // split a pair.
    qsizetype from = std::max<qsizetype>(0, position - reach);
    if (from > 0 && text[from].isLowSurrogate()) {
        --from;
    }
    qsizetype to = std::min(text.size(), position + reach);
    if (to < text.size() && text[to].isLowSurrogate()) {
        ++to;
    }
    return {from, to};
}

}  // namespace

LongTextEditing::LongTextEditing(QLineEdit& field, OneLevelUndo& undo)
    : field_(field), undo_(undo) {}

bool LongTextEditing::Active() const {
    return field_.echoMode() == QLineEdit::NoEcho;
}

// Switches only towards the long state, so it can run before a long text is put in and spare Qt
// laying it out.
void LongTextEditing::Prepare(qsizetype length) {
    // Back to a shown text only once the long one is gone (Follow).
    if (length >= kMinLength) {
        Follow(length);
    }
}

void LongTextEditing::Follow(qsizetype length) {
    const bool longText = length >= kMinLength;
    // The mode is set only when it changes, so edits that stay on one side of the limit do not
    // touch it.
    if (longText != Active()) {
        field_.setEchoMode(longText ? QLineEdit::NoEcho : QLineEdit::Normal);
    }
}

// Steps over a whole grapheme: from an "e" at 10 with a combining accent at 11 it goes to 12. Only
// the surroundings are searched, so the cost does not grow with the text.
qsizetype LongTextEditing::NextCharacter(qsizetype position) const {
    const QString text = field_.text();
    const auto [from, to] = Around(text, position, kReach);
    // The finder reads the characters in place, so `text` has to outlive it.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.constData() + from, to - from);
    finder.setPosition(position - from);
    const qsizetype next = finder.toNextBoundary();
    // At the end of the stretch there is no next boundary, and its end is returned; at the end of
    // the text the position therefore stays.
    return next < 0 ? to : from + next;
}

qsizetype LongTextEditing::PreviousCharacter(qsizetype position) const {
    const QString text = field_.text();
    const auto [from, to] = Around(text, position, kReach);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.constData() + from, to - from);
    finder.setPosition(position - from);
    const qsizetype previous = finder.toPreviousBoundary();
    return previous < 0 ? from : from + previous;
}

namespace {
// The punctuation at which Qt's field ends a word.
bool IsWordSeparator(QChar character) {
    return QStringView(u".,?!@#$:;-<>[](){}=/+%&^*'\"`~|\\").contains(character);
}
}  // namespace

// As Qt's field moves by words: over a run of separators or of other
// non-blank characters, then over the blanks after it.
qsizetype LongTextEditing::NextWord(qsizetype position) const {
    const QString text = field_.text();
    const qsizetype length = text.size();
    if (position < length && IsWordSeparator(text[position])) {
        while (position < length && IsWordSeparator(text[position])) {
            ++position;
        }
    } else {
        while (position < length && !text[position].isSpace() && !IsWordSeparator(text[position])) {
            ++position;
        }
    }
    while (position < length && text[position].isSpace()) {
        ++position;
    }
    return position;
}

// Mirrors NextWord with the blanks first, so it stops at the start of a run: from 6 in "ab, cd" it
// goes to 4, 2 and 0.
qsizetype LongTextEditing::PreviousWord(qsizetype position) const {
    const QString text = field_.text();
    while (position > 0 && text[position - 1].isSpace()) {
        --position;
    }
    if (position > 0 && IsWordSeparator(text[position - 1])) {
        while (position > 0 && IsWordSeparator(text[position - 1])) {
            --position;
        }
    } else {
        while (position > 0 && !text[position - 1].isSpace() &&
               !IsWordSeparator(text[position - 1])) {
            --position;
        }
    }
    return position;
}

// Moves the cursor, or with `select` extends the selection to `position` while its other end stays
// fixed.
void LongTextEditing::MoveTo(qsizetype position, bool select) {
    const int cursor = field_.cursorPosition();
    int anchor = cursor;
    if (field_.hasSelectedText()) {
        // The anchor is the end of the selection where the cursor is not.
        anchor =
            cursor == field_.selectionStart() ? field_.selectionEnd() : field_.selectionStart();
    }
    const int target = static_cast<int>(position);
    if (select && target != anchor) {
        // A negative length leaves the cursor on the left: anchor 10 and target 7 select 7 to 10
        // with the cursor at 7. On reaching the anchor nothing is left to select, and only the
        // cursor is set.
        field_.setSelection(anchor, target - anchor);
    } else {
        field_.setCursorPosition(target);
    }
}

// Writes to the clipboard directly, because QLineEdit's own copy works only in Normal echo mode.
// Without a selection the clipboard keeps its content.
void LongTextEditing::Copy() {
    if (field_.hasSelectedText()) {
        QGuiApplication::clipboard()->setText(field_.selectedText());
    }
}

// Returns true when the key is used up and the field must not see it again, and false for a field
// in normal mode or a key not handled here.
bool LongTextEditing::HandleKey(const QKeyEvent& event) {
    if (!Active()) {
        return false;
    }
    const int cursor = field_.cursorPosition();
    const bool selection = field_.hasSelectedText();
    if (event.matches(QKeySequence::Copy)) {
        Copy();
    } else if (event.matches(QKeySequence::Cut)) {
        // In a read-only field, or with nothing selected, Cut does nothing but still counts as
        // handled.
        if (selection && !field_.isReadOnly()) {
            Copy();
            undo_.ReplaceSelection({});
        }
    } else if (event.matches(QKeySequence::MoveToNextChar)) {
        MoveTo(NextCharacter(cursor), false);
    } else if (event.matches(QKeySequence::MoveToPreviousChar)) {
        MoveTo(PreviousCharacter(cursor), false);
    } else if (event.matches(QKeySequence::SelectNextChar)) {
        MoveTo(NextCharacter(cursor), true);
    } else if (event.matches(QKeySequence::SelectPreviousChar)) {
        MoveTo(PreviousCharacter(cursor), true);
    } else if (event.matches(QKeySequence::MoveToNextWord)) {
        MoveTo(NextWord(cursor), false);
    } else if (event.matches(QKeySequence::MoveToPreviousWord)) {
        MoveTo(PreviousWord(cursor), false);
    } else if (event.matches(QKeySequence::SelectNextWord)) {
        MoveTo(NextWord(cursor), true);
    } else if (event.matches(QKeySequence::SelectPreviousWord)) {
        MoveTo(PreviousWord(cursor), true);
    } else if (event.key() == Qt::Key_Delete && event.modifiers() == Qt::NoModifier && !selection &&
               !field_.isReadOnly()) {
        // Deleting selects the next character, all its code units included, and replaces it with
        // nothing, the same way as Cut. With a selection present the key is left to the field.
        field_.setSelection(cursor, static_cast<int>(NextCharacter(cursor)) - cursor);
        undo_.ReplaceSelection({});
    } else {
        return false;
    }
    return true;
}

}  // namespace forms
