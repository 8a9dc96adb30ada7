#pragma once
#include <QString>

#include "long_line_view.h"

class QKeyEvent;
class QLineEdit;

namespace forms {

class OneLevelUndo;

// Editing of very long texts in time that does not grow with their length.
// Qt's field lays its whole text out again on every change (a keystroke in a
// million digits takes a quarter of a second); from kMinLength on, the field
// is switched to show no text of its own, which it then does not lay out,
// while the text stays whole in it. The layer draws such texts itself (see
// LongLineView), and here does what Qt's field does with its layout: moving
// by characters and words, deleting forward, and copying.
class LongTextEditing {
public:
    static constexpr qsizetype kMinLength = LongLineView::kMinLength;

    LongTextEditing(QLineEdit& field, OneLevelUndo& undo);
    // Before a text of `length` characters is set: a long one must not reach
    // Qt's layout at all.
    void Prepare(qsizetype length);
    // After the text changed to `length` characters.
    void Follow(qsizetype length);
    bool Active() const;
    // The keys handled here while active; returns whether the key was one.
    bool HandleKey(const QKeyEvent& event);

private:
    // Where moving by one character or word forward or back from `position` ends.
    qsizetype NextCharacter(qsizetype position) const;
    qsizetype PreviousCharacter(qsizetype position) const;
    qsizetype NextWord(qsizetype position) const;
    qsizetype PreviousWord(qsizetype position) const;
    // Moves the cursor, extending the selection when `select`.
    void MoveTo(qsizetype position, bool select);
    void Copy();

    QLineEdit& field_;
    OneLevelUndo& undo_;
};

}  // namespace forms
