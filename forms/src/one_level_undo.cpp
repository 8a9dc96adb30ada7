/*
 * Keeps one undoable change of a line edit, apart from Qt's own history, as the states before and
 * after it. An edit by the user records the change from the last known state, and the textChanged
 * that follows refreshes that state. Long replacements skip the field's own editing and set the
 * whole text at once. Undoing swaps the two states, so the same step also redoes. Qt's history is
 * emptied after each edit, once the field's outermost event has ended.
 */
#include "one_level_undo.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

namespace forms {

OneLevelUndo::OneLevelUndo(QLineEdit& field) : field_(field), shown_(Current()) {
    // textEdited comes for the user's changes only, right before textChanged.
    editedConnection_ = QObject::connect(&field_, &QLineEdit::textEdited, [this] { Edited(); });
    changedConnection_ = QObject::connect(&field_, &QLineEdit::textChanged, [this] { Changed(); });
}

OneLevelUndo::~OneLevelUndo() {
    // The lambdas hold this object's pointer, and the field may live longer.
    QObject::disconnect(editedConnection_);
    QObject::disconnect(changedConnection_);
}

// The anchor is the end of the selection opposite the cursor: with 2 to 5 selected and the cursor
// at 2, it is 5. Without a selection both are equal.
OneLevelUndo::State OneLevelUndo::Current() const {
    const int cursor = field_.cursorPosition();
    int anchor = cursor;
    if (field_.hasSelectedText()) {
        anchor =
            cursor == field_.selectionStart() ? field_.selectionEnd() : field_.selectionStart();
    }
    return {field_.text(), cursor, anchor};
}

void OneLevelUndo::Restore(const State& state) {
    if (state.anchor == state.cursor) {
        field_.setCursorPosition(state.cursor);
    } else {
        // A negative length leaves the cursor at the left end: anchor 5 and cursor 2 select with
        // length -3.
        field_.setSelection(state.anchor, state.cursor - state.anchor);
    }
}

void OneLevelUndo::Edited() {
    edited_ = true;
    // shown_ is still the state before the edit, as Changed() refreshes it only afterwards.
    last_ = Change{shown_, Current()};
    historyPending_ = true;
    // A change from the context menu comes outside the field's own events.
    if (eventDepth_ == 0) {
        // Runs from the event loop, when the field has finished its own change; the flag may have
        // been cleared by then.
        QTimer::singleShot(0, &field_, [this] {
            if (historyPending_) {
                ForgetFieldHistory();
            }
        });
    }
}

void OneLevelUndo::Changed() {
    if (edited_) {
        edited_ = false;
    } else if (!restoring_) {
        // A text set by the program is no change to undo.
        last_.reset();
    }
    shown_ = Current();
}

void OneLevelUndo::EventEnded() {
    if (--eventDepth_ > 0) {
        return;
    }
    if (historyPending_) {
        ForgetFieldHistory();
    }
    // Moving the cursor or selecting sends no textChanged, so the state is taken again here for
    // the next change to start from.
    shown_ = Current();
}

// Setting the same text empties Qt's history without laying the text out again.
void OneLevelUndo::ForgetFieldHistory() {
    historyPending_ = false;
    // setText moves the cursor to the end and drops the selection, hence the saved state.
    const State state = Current();
    restoring_ = true;
    field_.setText(state.text);
    Restore(state);
    restoring_ = false;
}

bool OneLevelUndo::IsLong(const QString& replacement) const {
    constexpr qsizetype kLongChange = 4096;
    return field_.selectionLength() + replacement.size() >= kLongChange;
}

bool OneLevelUndo::HandleKey(const QKeyEvent& event) {
    if (field_.isReadOnly()) {
        return false;
    }
    const bool removes = event.matches(QKeySequence::Cut) || event.key() == Qt::Key_Backspace ||
                         event.key() == Qt::Key_Delete;
    // Shift and the keypad still count as typing; with Ctrl or Alt the key is a shortcut.
    const bool types = !event.text().isEmpty() && event.text().at(0).isPrint() &&
                       (event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == 0;
    if ((removes || types) && field_.hasSelectedText() && IsLong({})) {
        if (event.matches(QKeySequence::Cut)) {
            QGuiApplication::clipboard()->setText(field_.selectedText());
        }
        ReplaceSelection(types ? event.text() : QString());
        return true;
    }
    if (event.matches(QKeySequence::Undo)) {
        Undo();
        return true;
    }
    if (event.matches(QKeySequence::Redo)) {
        Redo();
        return true;
    }
    return false;
}

void OneLevelUndo::Insert(const QString& text) {
    if (IsLong(text)) {
        ReplaceSelection(text);
    } else {
        field_.insert(text);
    }
}

// Without a selection this inserts at the cursor. setText sends no textEdited, so the change is
// recorded here by hand, and restoring_ keeps Changed() from dropping the history.
void OneLevelUndo::ReplaceSelection(const QString& replacement) {
    const State before = Current();
    const int start = field_.hasSelectedText() ? field_.selectionStart() : before.cursor;
    const int end = start + field_.selectionLength();
    const QString& text = before.text;
    restoring_ = true;
    QString replaced;
    replaced.reserve(text.size() - (end - start) + replacement.size());
    replaced.append(QStringView(text).left(start))
        .append(replacement)
        .append(QStringView(text).mid(end));
    // The callback gets the new length before the field gets the text.
    if (beforeText_) {
        beforeText_(replaced.size());
    }
    field_.setText(replaced);
    field_.setCursorPosition(start + static_cast<int>(replacement.size()));
    restoring_ = false;
    last_ = Change{before, Current()};
    shown_ = last_->after;
}

void OneLevelUndo::Undo() {
    if (!last_) {
        return;
    }
    restoring_ = true;
    if (beforeText_) {
        beforeText_(last_->before.text.size());
    }
    field_.setText(last_->before.text);
    Restore(last_->before);
    restoring_ = false;
    // After undoing "ab" to "abc", before holds "abc" and after "ab", so the next call brings
    // "abc" back.
    std::swap(last_->before, last_->after);
    last_->undone = !last_->undone;
    shown_ = Current();
}

void OneLevelUndo::Redo() {
    if (CanRedo()) {
        Undo();
    }
}

}  // namespace forms
