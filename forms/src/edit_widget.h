#pragma once
#include <QLineEdit>
#include <functional>

#include "long_line_view.h"
#include "long_text_editing.h"
#include "one_level_undo.h"

namespace forms {

// A one-line field whose typed characters pass a hook first, the way the
// classic key-press event sees them. Very long texts are drawn and hit by
// the mouse through a view of the visible piece only, and edited without
// being laid out whole (LongTextEditing).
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

    // The classic character code of a keystroke, or 0 when it produces none.
    static char32_t CharacterOf(const QKeyEvent& event);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // The field's own handling of a key, undo and redo going to the one level kept.
    void PassOn(QKeyEvent* event);
    bool ShowsLongText() const;
    // Where the text line stands.
    QRect LineRect() const;
    qsizetype PositionAt(QPointF point) const;
    // Selects from `anchor` to `position`, the cursor at `position`.
    void SelectBetween(qsizetype anchor, qsizetype position);

    KeyHook keyHook_;
    WindowKey windowKey_;
    LongLineView longView_;
    OneLevelUndo undo_{*this};
    LongTextEditing longEditing_{*this, undo_};
    qsizetype dragAnchor_ = -1;  // where a left-button drag over a long text began
};

}  // namespace forms
