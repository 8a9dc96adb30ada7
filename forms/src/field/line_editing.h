#pragma once
#include <QClipboard>
#include <QString>
#include <optional>

#include "editing/caret.h"

class QKeyEvent;
class QLineEdit;

namespace forms {

class OneLevelUndo;

// The editing keys the layer does itself, so that a key does the same at
// every length of text. Qt's field lays its whole text out again on every
// change (a keystroke in a million digits takes a quarter of a second); from
// kLongText on, the field is switched to show no text of its own, which it
// then does not lay out, while the text stays whole in it. The layer draws
// such texts itself (see LongLineView), and here does what Qt's field does
// with its layout: moving by characters and words (right-to-left texts
// swapping the arrows), deleting forward, and copying. Deleting a word is
// done here at every length: one rule whatever Qt's version.
class LineEditing {
public:
    LineEditing(QLineEdit& field, OneLevelUndo& undo);
    // Before a text of `length` characters is set: a long one must not reach
    // Qt's layout at all.
    void Prepare(qsizetype length);
    // After the text changed to `length` characters.
    void Follow(qsizetype length);
    // Whether the text is long and edited here.
    bool Active() const;
    // The keys handled here; returns whether the key was one.
    bool HandleKey(const QKeyEvent& event);
    // Selects from `anchor` to `position`, the cursor at `position`.
    void SelectBetween(qsizetype anchor, qsizetype position);
    // The end of the selection that stays when the cursor moves with Shift.
    qsizetype Anchor() const;

private:
    bool HandleLongKey(const QKeyEvent& event);
    // The right (or left) arrow, by a character or a word, selecting when `select`.
    void Arrow(Step step, bool right, bool select);
    // Ctrl+Delete and Ctrl+Backspace: the selection's moving end goes a word
    // on, as Qt's field of Debian 12 does it, then the selection goes; a held
    // selection that the move would empty goes as it stands.
    void DeleteWord(bool forward);
    // Removes [from, to) as one change, copying it first when `copy`.
    void Remove(qsizetype from, qsizetype to, bool copy);
    void Copy(QClipboard::Mode mode) const;
    // Qt's field copies every selection it makes by keys into the mouse
    // selection, where the desktop has one.
    void OfferSelection() const;
    // Whether the arrows swap; found once per text, a long one of digits
    // only being read to its end.
    bool RightToLeft() const;

    QLineEdit& field_;
    OneLevelUndo& undo_;
    mutable std::optional<bool> rightToLeft_;
};

}  // namespace forms
