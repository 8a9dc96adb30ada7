#pragma once
#include <QBasicTimer>
#include <QClipboard>
#include <QLineEdit>
#include <functional>

#include "field/line_editing.h"
#include "field/one_level_undo.h"
#include "widgets/long_line_view.h"

namespace forms {

// A one-line field whose typed characters pass a hook first, the way the
// classic key-press event sees them, by whatever keyboard path they come.
// Very long texts are drawn and hit by the mouse through a view of the
// visible piece only, and edited without being laid out whole (LineEditing).
class EditWidget : public QLineEdit {
public:
    // Returns the character to insert; 0 drops the keystroke.
    using KeyHook = std::function<char32_t(char32_t)>;
    // Whether the window handles this key itself (Escape with a cancel button).
    using WindowKey = std::function<bool(const QKeyEvent&)>;

    explicit EditWidget(QWidget* parent);
    void SetKeyHook(KeyHook hook) { keyHook_ = std::move(hook); }
    // Sets the text by code; a long one is never laid out whole.
    void SetText(const QString& text);
    void SetWindowKey(WindowKey windowKey) { windowKey_ = std::move(windowKey); }
    // Whether a key rule judges the characters now (the menu names its shortcuts by it).
    void SetHasKeyRule(std::function<bool()> hasKeyRule) { hasKeyRule_ = std::move(hasKeyRule); }

    // Pastes past the key rule, the text as the field shows it on one line.
    void PasteAsOneLine(QClipboard::Mode mode);
    // Replaces [start, end) by `text` on one line, as one change (assistive tools).
    void ReplaceRange(qsizetype start, qsizetype end, const QString& text);
    // Where the character at `offset` is drawn, in the field's coordinates;
    // empty when it is out of view.
    QRect CharacterRect(qsizetype offset) const;
    // The text position nearest to `point`, in the field's coordinates.
    qsizetype OffsetAt(QPoint point);
    using QLineEdit::inputMethodQuery;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // One character through the hook, then the field's standard handling of
    // what the hook passed, as if typed alone.
    void TypeCharacter(char32_t typed);
    // What an input method's event does, its committed characters typed.
    void ApplyInputMethod(QInputMethodEvent& event);
    // The field's standard handling of a character that passed the hook.
    void HandleCharacter(char32_t passed);
    // The field's standard handling of a keystroke, every hand-off to Qt's
    // going through here: pastes keep to one line, undo and redo go to the
    // one level kept, long texts are edited by the layer.
    void HandleKey(QKeyEvent* event);
    bool HandleDocumentKey(const QKeyEvent& event);
    void ShowSelection(bool shown);
    bool ShowsLongText() const;
    // Lays the shown piece of a long text out for the text, cursor and
    // composition as they are now.
    void LayOutLongView() const;
    // The rectangle an input method places its window by, as Qt's field
    // gives it, for a cursor `x` pixels from the shown piece's left end.
    QRect CaretRect(qreal x) const;
    // Where the text line stands.
    QRect LineRect() const;
    qsizetype PositionAt(QPointF point) const;
    // A press soon after a double click, near it, selects the whole text.
    bool IsTripleClick(const QMouseEvent& event) const;

    KeyHook keyHook_;
    WindowKey windowKey_;
    std::function<bool()> hasKeyRule_;
    bool selectionShown_ = true;
    // Laid out again when asked where the cursor is: an input method may ask
    // before the field is next drawn.
    mutable LongLineView longView_;
    OneLevelUndo undo_{*this};
    LineEditing editing_{*this, undo_};
    qsizetype dragAnchor_ = -1;  // where a left-button drag over a long text began
    Composition composing_;      // what an input method is composing at the cursor
    QBasicTimer tripleClickTimer_;
    QPointF tripleClickAt_;
};

}  // namespace forms
