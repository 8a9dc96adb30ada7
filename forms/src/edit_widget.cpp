#include "edit_widget.h"

#include <QApplication>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <climits>

#include "edit_keys.h"
#include "edit_menu.h"
#include "one_line_text.h"

namespace forms {

EditWidget::EditWidget(QWidget* parent) : QLineEdit(parent) {
    setMaxLength(INT_MAX);
    ShowSelection(false);
}

void EditWidget::keyPressEvent(QKeyEvent* event) {
    if (windowKey_ && windowKey_(*event)) {
        event->ignore();
        return;
    }
    // Left to the window: no field takes a keystroke with Alt.
    if (IsAltCommand(*event)) {
        event->ignore();
        return;
    }
    if (OpensContextMenu(*event)) {
        const QPoint caret = cursorRect().center();
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, caret, mapToGlobal(caret));
        contextMenuEvent(&menu);
        event->accept();
        return;
    }
    if (HandleDocumentKey(*event)) {
        event->accept();
        return;
    }
    const std::u32string typed = CharactersOf(*event);
    if (typed.empty()) {
        // Without its text, so that it can only move, select or edit.
        QKeyEvent key(event->type(), event->key(), event->modifiers(), QString(),
                      event->isAutoRepeat(), static_cast<quint16>(event->count()));
        HandleKey(&key);
        event->setAccepted(key.isAccepted());
        return;
    }
    if (typed.size() > 1) {
        for (const char32_t character : typed) {
            TypeCharacter(character);
        }
        event->accept();
        return;
    }
    const char32_t passed = keyHook_ ? keyHook_(typed.front()) : typed.front();
    // Ctrl+H is Backspace by its character alone.
    if (passed == typed.front() && (passed != U'\b' || event->key() == Qt::Key_Backspace)) {
        HandleKey(event);
        return;
    }
    HandleCharacter(passed);
    event->accept();
}

void EditWidget::inputMethodEvent(QInputMethodEvent* event) {
    const QString committed = event->commitString();
    if (committed.isEmpty()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    if (event->replacementLength() > 0) {
        QInputMethodEvent replacement;
        replacement.setCommitString(QString(), event->replacementStart(),
                                    event->replacementLength());
        QLineEdit::inputMethodEvent(&replacement);
    }
    for (const char32_t character : committed.toUcs4()) {
        TypeCharacter(character);
    }
    QInputMethodEvent composing(event->preeditString(), event->attributes());
    QLineEdit::inputMethodEvent(&composing);
    event->accept();
}

void EditWidget::TypeCharacter(char32_t typed) {
    HandleCharacter(keyHook_ ? keyHook_(typed) : typed);
}

void EditWidget::HandleCharacter(char32_t passed) {
    const char32_t code[] = {passed};
    const QString text = QString::fromUcs4(code, 1);
    if (passed == U'\b') {
        QKeyEvent backspace(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, text);
        HandleKey(&backspace);
    } else if (passed == U'\r') {
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, text);
        HandleKey(&enter);
    } else if (QChar::isPrint(passed)) {
        QKeyEvent character(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
        HandleKey(&character);
    }
}

void EditWidget::HandleKey(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste)) {
        // Ctrl+Shift+Insert of the X keyboard pastes the mouse selection.
        const bool selection =
            event->key() == Qt::Key_Insert &&
            (event->modifiers() & ~Qt::KeypadModifier) == (Qt::ControlModifier | Qt::ShiftModifier);
        PasteAsOneLine(selection && QGuiApplication::clipboard()->supportsSelection()
                           ? QClipboard::Selection
                           : QClipboard::Clipboard);
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

// The standard caret moves to either end that the plain field leaves out.
bool EditWidget::HandleDocumentKey(const QKeyEvent& event) {
    if (event.matches(QKeySequence::MoveToStartOfDocument)) {
        home(false);
    } else if (event.matches(QKeySequence::MoveToEndOfDocument)) {
        end(false);
    } else if (event.matches(QKeySequence::SelectStartOfDocument)) {
        home(true);
    } else if (event.matches(QKeySequence::SelectEndOfDocument)) {
        end(true);
    } else {
        return false;
    }
    return true;
}

void EditWidget::PasteAsOneLine(QClipboard::Mode mode) {
    const QString pasted = QGuiApplication::clipboard()->text(mode);
    if (!pasted.isEmpty() || hasSelectedText()) {
        insert(AsOneLine(pasted));
    }
}

void EditWidget::focusInEvent(QFocusEvent* event) {
    ShowSelection(true);
    QLineEdit::focusInEvent(event);
    // Qt selects all on Tab, Backtab and shortcut focus; focus set by code too.
    if (event->reason() == Qt::OtherFocusReason) {
        selectAll();
    }
}

void EditWidget::focusOutEvent(QFocusEvent* event) {
    // The field's own context menu leaves its selection in view.
    if (event->reason() != Qt::PopupFocusReason) {
        ShowSelection(false);
    }
    QLineEdit::focusOutEvent(event);
}

// A selection kept without the focus (the window went inactive) is drawn in
// the field's plain colours, so that it is hidden but comes back unchanged.
void EditWidget::ShowSelection(bool shown) {
    selectionShown_ = shown;
    const QPalette standard = QApplication::palette();
    QPalette colours = palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        colours.setColor(
            group, QPalette::Highlight,
            shown ? standard.color(group, QPalette::Highlight) : QColor(Qt::transparent));
        colours.setColor(group, QPalette::HighlightedText,
                         shown ? standard.color(group, QPalette::HighlightedText)
                               : colours.color(group, QPalette::Text));
    }
    setPalette(colours);
}

void EditWidget::changeEvent(QEvent* event) {
    // New text colours while hidden: the hidden selection takes them too.
    if (event->type() == QEvent::PaletteChange && !selectionShown_ &&
        palette().color(QPalette::HighlightedText) != palette().color(QPalette::Text)) {
        ShowSelection(false);
    }
    QLineEdit::changeEvent(event);
}

void EditWidget::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = CreateEditMenu(*this, hasKeyRule_ && hasKeyRule_());
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
    event->accept();
}

bool EditWidget::ShowsLongText() const {
    return text().size() >= LongLineView::kMinLength;
}

// Placed as the plain field places its line: the layer's fields keep Qt's
// defaults (normal echo, vertically centred, no text margins).
QRect EditWidget::LineRect() const {
    constexpr int kHorizontalMargin = 2;
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    const int height = fontMetrics().height();
    return {contents.x() + kHorizontalMargin, contents.y() + (contents.height() - height + 1) / 2,
            contents.width() - 2 * kHorizontalMargin, height};
}

qsizetype EditWidget::PositionAt(QPointF point) const {
    return longView_.PositionAt(point.x() - LineRect().x());
}

void EditWidget::SelectBetween(qsizetype anchor, qsizetype position) {
    if (anchor == position) {
        deselect();
        setCursorPosition(static_cast<int>(position));
    } else {
        setSelection(static_cast<int>(anchor), static_cast<int>(position - anchor));
    }
}

void EditWidget::paintEvent(QPaintEvent* event) {
    if (!ShowsLongText()) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    painter.setClipRect(style()->subElementRect(QStyle::SE_LineEditContents, &panel, this));
    const QRect line = LineRect();
    longView_.Show(text(), cursorPosition(), line.width(), font());
    // The baseline stays where the font's own ascent puts it.
    const QPointF origin = line.topLeft() - QPoint(0, longView_.Ascent() - fontMetrics().ascent());
    painter.setPen(palette().text().color());
    longView_.Draw(painter, origin, selectionStart(), selectionEnd(), palette());
    // Steady rather than blinking: the field's own blink phase is not public.
    if (hasFocus()) {
        longView_.DrawCursor(painter, origin, cursorPosition(),
                             style()->pixelMetric(QStyle::PM_TextCursorWidth, &panel));
    }
}

void EditWidget::mousePressEvent(QMouseEvent* event) {
    dragAnchor_ = -1;
    if (!ShowsLongText() || event->button() != Qt::LeftButton) {
        QLineEdit::mousePressEvent(event);
        return;
    }
    const qsizetype position = PositionAt(event->position());
    qsizetype anchor = position;
    if (event->modifiers() & Qt::ShiftModifier) {
        anchor = !hasSelectedText()                     ? cursorPosition()
                 : cursorPosition() == selectionStart() ? selectionEnd()
                                                        : selectionStart();
    }
    dragAnchor_ = anchor;
    SelectBetween(anchor, position);
}

void EditWidget::mouseMoveEvent(QMouseEvent* event) {
    if (dragAnchor_ >= 0 && (event->buttons() & Qt::LeftButton) && ShowsLongText()) {
        SelectBetween(dragAnchor_, PositionAt(event->position()));
        return;
    }
    QLineEdit::mouseMoveEvent(event);
}

void EditWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection() &&
        rect().contains(event->position().toPoint())) {
        deselect();
        PasteAsOneLine(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void EditWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    dragAnchor_ = -1;
    if (!ShowsLongText() || event->button() != Qt::LeftButton) {
        QLineEdit::mouseDoubleClickEvent(event);
        return;
    }
    const auto [start, end] = LongLineView::WordAt(text(), PositionAt(event->position()));
    SelectBetween(start, end);
}

void EditWidget::dropEvent(QDropEvent* event) {
    const QMimeData* dragged = event->mimeData();
    if (!dragged->hasText()) {
        QLineEdit::dropEvent(event);
        return;
    }
    QMimeData oneLine;
    oneLine.setText(AsOneLine(dragged->text()));
    QDropEvent dropped(event->position(), event->possibleActions(), &oneLine, event->buttons(),
                       event->modifiers(), event->type());
    dropped.setDropAction(event->dropAction());
    QLineEdit::dropEvent(&dropped);
    event->setDropAction(dropped.dropAction());
    event->setAccepted(dropped.isAccepted());
}

}  // namespace forms
