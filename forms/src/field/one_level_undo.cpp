#include "field/one_level_undo.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <optional>

#include "editing/caret.h"
#include "editing/text_boundaries.h"
#include "editing/text_change.h"
#include "speech/announcement.h"
#include "text/long_text.h"

namespace forms {
namespace {

// Sets the field's text and caret without the events Qt sends assistive
// tools for a text set, which carry the whole text twice (removed and
// inserted), then tells them what changed.
void SetQuietly(QLineEdit& field, const QString& text, const std::function<void()>& placeCaret) {
    const QString before = field.text();
    const int cursor = field.cursorPosition();
    Unheard([&] {
        field.setText(text);
        placeCaret();
    });
    if (!QAccessible::isActive()) {
        return;
    }
    const ChangedSpan span = Difference(before, text);
    if (span.Changed()) {
        QAccessibleTextUpdateEvent changed(&field, static_cast<int>(span.Start),
                                           before.mid(span.Start, span.Removed),
                                           text.mid(span.Start, span.Inserted));
        QAccessible::updateAccessibility(&changed);
    }
    if (span.Changed() || field.cursorPosition() != cursor) {
        QAccessibleTextCursorEvent moved(&field, field.cursorPosition());
        QAccessible::updateAccessibility(&moved);
    }
}

}  // namespace

OneLevelUndo::OneLevelUndo(QLineEdit& field) : field_(field), shown_(Current()) {
    // textEdited comes for the user's changes only, right before textChanged.
    editedConnection_ = QObject::connect(&field_, &QLineEdit::textEdited, [this] { Edited(); });
    changedConnection_ = QObject::connect(&field_, &QLineEdit::textChanged, [this] { Changed(); });
    cursorConnection_ =
        QObject::connect(&field_, &QLineEdit::cursorPositionChanged, [this] { Moved(); });
    selectionConnection_ =
        QObject::connect(&field_, &QLineEdit::selectionChanged, [this] { Moved(); });
}

OneLevelUndo::~OneLevelUndo() {
    QObject::disconnect(editedConnection_);
    QObject::disconnect(changedConnection_);
    QObject::disconnect(cursorConnection_);
    QObject::disconnect(selectionConnection_);
}

TextState OneLevelUndo::Current() const {
    return {field_.text(),
            CaretOf(field_.cursorPosition(), field_.selectionStart(), field_.selectionLength())};
}

void OneLevelUndo::Restore(const TextState& state) {
    const Caret caret = state.Caret;
    if (!caret.HasSelection()) {
        field_.setCursorPosition(static_cast<int>(caret.Cursor));
    } else {
        field_.setSelection(static_cast<int>(caret.Anchor),
                            static_cast<int>(caret.Cursor - caret.Anchor));
    }
}

void OneLevelUndo::Record(const TextState& before) {
    // The text after the change is the field's own until the change is
    // undone: kept here too, it would make Qt copy it at every keystroke.
    TextState after = Current();
    after.Text = QString();
    last_.Record(before, std::move(after), typing_, grouped_);
    shown_ = Current();
}

void OneLevelUndo::Type(const std::function<void()>& type) {
    // Typing that continues the run needs no text from before it, and a text
    // held here would make Qt copy the field's text before changing it.
    if (!typing_ && last_.RunOpen()) {
        shown_.Text = QString();
    }
    const bool outer = !typing_;
    typing_ = true;
    type();
    typing_ = !outer;
}

void OneLevelUndo::Group(const std::function<void()>& changes) {
    const bool outer = !grouped_;
    if (outer) {
        grouped_ = true;
        last_.GroupBoundary();
    }
    changes();
    if (outer) {
        grouped_ = false;
        last_.GroupBoundary();
    }
}

// A caret moved by the pupil or the program ends a run of typing; moved by
// the program between events, it is where the next change starts from.
void OneLevelUndo::Moved() {
    if (restoring_ || typing_ || grouped_) {
        return;
    }
    // Qt also reports a selection extended by nothing.
    const TextState now = Current();
    last_.CaretMoved(now.Caret);
    if (eventDepth_ == 0 && !edited_) {
        shown_ = now;
    }
}

void OneLevelUndo::Edited() {
    edited_ = true;
    Record(shown_);
    historyPending_ = true;
    // A change from the context menu comes outside the field's own events.
    if (eventDepth_ == 0) {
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
        Forget();
    }
    shown_ = Current();
}

void OneLevelUndo::EventStarted() {
    if (eventDepth_++ == 0) {
        shown_ = Current();
    }
}

void OneLevelUndo::EventEnded() {
    if (--eventDepth_ > 0) {
        return;
    }
    if (historyPending_) {
        ForgetFieldHistory();
    }
    shown_ = Current();
}

// Setting the same text empties Qt's history without laying the text out again.
void OneLevelUndo::ForgetFieldHistory() {
    historyPending_ = false;
    const TextState state = Current();
    restoring_ = true;
    SetQuietly(field_, state.Text, [&] { Restore(state); });
    restoring_ = false;
}

bool OneLevelUndo::IsLong(const QString& replacement) const {
    return field_.selectionLength() + replacement.size() >= kLongText;
}

bool OneLevelUndo::HandleKey(const QKeyEvent& event) {
    if (field_.isReadOnly()) {
        return false;
    }
    // Ctrl+Backspace and Ctrl+Delete first move the selection's edge.
    const bool removes = event.matches(QKeySequence::Cut) ||
                         ((event.key() == Qt::Key_Backspace || event.key() == Qt::Key_Delete) &&
                          !(event.modifiers() & Qt::ControlModifier));
    const bool types = !event.text().isEmpty() && IsTypable(event.text().toUcs4().front()) &&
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

void OneLevelUndo::ReplaceSelection(const QString& replacement) {
    const std::optional<TextState> replaced = Replaced(field_.text(), Current().Caret, replacement);
    if (!replaced) {
        return;
    }
    // Within an event the field may already show steps of it (a Delete
    // selects the character it removes).
    const TextState before = eventDepth_ > 0 ? shown_ : Current();
    restoring_ = true;
    if (beforeText_) {
        beforeText_(replaced->Text.size());
    }
    SetQuietly(field_, replaced->Text,
               [&] { field_.setCursorPosition(static_cast<int>(replaced->Caret.Cursor)); });
    restoring_ = false;
    Record(before);
}

void OneLevelUndo::Undo() {
    const std::optional<TextState> restored = last_.Undo(field_.text());
    if (!restored) {
        return;
    }
    restoring_ = true;
    if (beforeText_) {
        beforeText_(restored->Text.size());
    }
    SetQuietly(field_, restored->Text, [&] { Restore(*restored); });
    restoring_ = false;
    shown_ = Current();
}

void OneLevelUndo::Redo() {
    if (CanRedo()) {
        Undo();
    }
}

}  // namespace forms
