#include "field/one_level_undo.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <algorithm>
#include <optional>

#include "editing/caret.h"
#include "editing/text_boundaries.h"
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
    const qsizetype shorter = std::min(before.size(), text.size());
    qsizetype start = 0;
    while (start < shorter && before[start] == text[start]) {
        ++start;
    }
    qsizetype end = 0;
    while (end < shorter - start &&
           before[before.size() - 1 - end] == text[text.size() - 1 - end]) {
        ++end;
    }
    const bool textChanged = start < before.size() - end || start < text.size() - end;
    if (textChanged) {
        QAccessibleTextUpdateEvent changed(&field, static_cast<int>(start),
                                           before.mid(start, before.size() - end - start),
                                           text.mid(start, text.size() - end - start));
        QAccessible::updateAccessibility(&changed);
    }
    if (textChanged || field.cursorPosition() != cursor) {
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
    if (!field_.hasSelectedText() && replacement.isEmpty()) {
        return;
    }
    // Within an event the field may already show steps of it (a Delete
    // selects the character it removes).
    const TextState before = eventDepth_ > 0 ? shown_ : Current();
    const int start = field_.hasSelectedText() ? field_.selectionStart() : field_.cursorPosition();
    const int end = start + field_.selectionLength();
    const QString text = field_.text();
    restoring_ = true;
    QString replaced;
    replaced.reserve(text.size() - (end - start) + replacement.size());
    replaced.append(QStringView(text).left(start))
        .append(replacement)
        .append(QStringView(text).mid(end));
    if (beforeText_) {
        beforeText_(replaced.size());
    }
    SetQuietly(field_, replaced,
               [&] { field_.setCursorPosition(start + static_cast<int>(replacement.size())); });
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
