#pragma once
#include <QMetaObject>
#include <QString>
#include <functional>

#include "editing/last_change.h"

class QKeyEvent;
class QLineEdit;

namespace forms {

// A field's undo as the classic edit field has it: only its last change is
// kept, and undoing again undoes the undo. A run of typing with no caret move
// in between is one change, and so is all that one input-method event does;
// a key that changes nothing leaves the last change as it was. Qt's own
// history keeps a record per character of every change ever made, which
// grows without end, so it is emptied after each change.
class OneLevelUndo {
public:
    explicit OneLevelUndo(QLineEdit& field);
    ~OneLevelUndo();
    OneLevelUndo(const OneLevelUndo&) = delete;
    OneLevelUndo& operator=(const OneLevelUndo&) = delete;

    // Brackets every event of the field; changes are settled when the
    // outermost one ends.
    void EventStarted();
    void EventEnded();

    // Undo and redo keys, and keys that would replace a long selection: those
    // go through ReplaceSelection. Returns whether the key was handled here.
    // Pastes come through Insert.
    bool HandleKey(const QKeyEvent& event);
    // As the field's insert(), a long change going through ReplaceSelection.
    void Insert(const QString& text);
    // Replaces the selection, or inserts at the cursor, through the field's
    // text as a whole: Qt's own editing records a history entry per character
    // inserted or removed, and keeps the room it took for good. Undone, the
    // field is as it was before the event that made the change.
    void ReplaceSelection(const QString& replacement);
    // Runs `type`, which types characters: they join the typing before them
    // unless the caret moved in between.
    void Type(const std::function<void()>& type);
    // Runs `changes` as one change, however many steps it takes.
    void Group(const std::function<void()>& changes);
    // Undoes the last change, or the undo itself.
    void Undo();
    bool CanUndo() const { return last_.CanUndo(); }
    // A text set by the program is no change to undo, even the one shown.
    void Forget() { last_.Forget(); }
    // Redo repeats only an undone change.
    void Redo();
    bool CanRedo() const { return last_.CanRedo(); }
    // Told the length of each text this class is about to set.
    void SetBeforeText(std::function<void(qsizetype length)> beforeText) {
        beforeText_ = std::move(beforeText);
    }

private:
    TextState Current() const;
    void Restore(const TextState& state);
    void Edited();
    void Changed();
    void Moved();
    // Keeps the change from `before` to now, or joins it to the last one.
    void Record(const TextState& before);
    void ForgetFieldHistory();
    // Whether replacing the selection by `replacement` is too long for Qt's editing.
    bool IsLong(const QString& replacement) const;

    QLineEdit& field_;
    TextState shown_;  // as the last change or the last event left the field
    LastChange last_;
    int eventDepth_ = 0;
    bool edited_ = false;     // a user's change whose textChanged is still to come
    bool restoring_ = false;  // the text is being set by this class
    bool historyPending_ = false;
    bool typing_ = false;   // characters are being typed
    bool grouped_ = false;  // changes now make one
    std::function<void(qsizetype)> beforeText_;
    QMetaObject::Connection editedConnection_;
    QMetaObject::Connection changedConnection_;
    QMetaObject::Connection cursorConnection_;
    QMetaObject::Connection selectionConnection_;
};

}  // namespace forms
