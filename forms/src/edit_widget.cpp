/*
 * Extends QLineEdit with a key hook, a single undo level and its own handling of very long texts.
 * A key press goes to the window's handler, then to the hook, and then through PassOn to the undo,
 * the long-text editing and at last Qt. Painting and left-button mouse input stay with Qt until
 * the text reaches LongLineView::kMinLength; from there on longView_ draws the line and turns
 * mouse points into positions. Those positions rest on what the last paintEvent gave to longView_.
 */
#include "edit_widget.h"

#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <climits>

namespace forms {

EditWidget::EditWidget(QWidget* parent) : QLineEdit(parent) {
    // QLineEdit stops at 32767 characters by default, which would cut longer texts.
    setMaxLength(INT_MAX);
    // Prepare hears of a text that undo_ is about to set, while Follow, below, hears of each
    // change once it is made.
    undo_.SetBeforeText([this](qsizetype length) { longEditing_.Prepare(length); });
    connect(this, &QLineEdit::textChanged, this,
            [this](const QString& text) { longEditing_.Follow(text.size()); });
}

void EditWidget::SetText(const QString& text) {
    // Prepare has to come before setText, which would otherwise lay out a long text at once.
    longEditing_.Prepare(text.size());
    setText(text);
}

char32_t EditWidget::CharacterOf(const QKeyEvent& event) {
    const int key = event.key();
    const auto modifiers = event.modifiers() & ~Qt::KeypadModifier;
    const bool control = (modifiers & Qt::ControlModifier) != 0;
    const bool alt = (modifiers & Qt::AltModifier) != 0;
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        return control ? 10 : 13;
    }
    if (key == Qt::Key_Backspace) {
        return 8;
    }
    if (key == Qt::Key_Escape) {
        return 27;
    }
    // Ctrl+letter: taken from the key, since the text differs between sources.
    if (control && !alt && key >= Qt::Key_A && key <= Qt::Key_Z) {
        // Ctrl+A gives 1 and Ctrl+Z gives 26, whether or not Shift is held.
        return static_cast<char32_t>(key - Qt::Key_A + 1);
    }
    if (control || alt) {
        return 0;
    }
    const QString text = event.text();
    if (text.isEmpty() || !text.at(0).isPrint()) {
        return 0;
    }
    return text.toUcs4().value(0);
}

bool EditWidget::event(QEvent* event) {
    // Both calls enclose the whole handling of each event, so whatever the handlers below change
    // falls between them.
    undo_.EventStarted();
    const bool handled = QLineEdit::event(event);
    undo_.EventEnded();
    return handled;
}

void EditWidget::PassOn(QKeyEvent* event) {
    // The order matters: longEditing_ sees only keys that undo_ left alone, and Qt only those that
    // both declined.
    if (undo_.HandleKey(*event) || longEditing_.HandleKey(*event)) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void EditWidget::contextMenuEvent(QContextMenuEvent* event) {
    // Qt's menu is built first because the two calls after it work on its entries. popup() returns
    // at once, so the menu must delete itself when it closes.
    QMenu* menu = createStandardContextMenu();
    undo_.OfferIn(*menu);
    longEditing_.OfferIn(*menu);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void EditWidget::keyPressEvent(QKeyEvent* event) {
    if (windowKey_ && windowKey_(*event)) {
        // An ignored key event travels on to the parent widget, and the hook is not asked about
        // it.
        event->ignore();
        return;
    }
    const char32_t typed = CharacterOf(*event);
    // Keys without a character, such as the arrows, never reach the hook.
    if (typed == 0 || !keyHook_) {
        PassOn(event);
        return;
    }
    const char32_t passed = keyHook_(typed);
    if (passed == 0) {
        event->accept();
        return;
    }
    if (passed == typed) {
        PassOn(event);
        return;
    }
    // The replacement keeps the key, modifiers and repeat state and differs only in its text: a
    // hook that answers 'A' to 'a' gets "A" inserted.
    const char32_t code[] = {passed};
    QKeyEvent replaced(event->type(), event->key(), event->modifiers(), QString::fromUcs4(code, 1),
                       event->isAutoRepeat(), static_cast<quint16>(event->count()));
    PassOn(&replaced);
    // Qt looks at the original event to decide whether the key travels on, so the answer is copied
    // back.
    event->setAccepted(replaced.isAccepted());
}

void EditWidget::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // Qt selects all on Tab, Backtab and shortcut focus; focus set by code too.
    if (event->reason() == Qt::OtherFocusReason) {
        selectAll();
    }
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
    // An odd spare pixel goes above the line: contents 21 high and a font height of 16 put it 3
    // pixels down.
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
        // A negative length selects backwards: anchor 8 and position 3 become setSelection(8, -5),
        // which leaves the cursor at 3.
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
    // Show must run before Ascent, Draw and DrawCursor, which work on the text it was given.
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
    // Cleared on each press, so that one handled by Qt cannot continue an earlier drag.
    dragAnchor_ = -1;
    if (!ShowsLongText() || event->button() != Qt::LeftButton) {
        QLineEdit::mousePressEvent(event);
        return;
    }
    const qsizetype position = PositionAt(event->position());
    qsizetype anchor = position;
    if (event->modifiers() & Qt::ShiftModifier) {
        // Shift extends from the end of the selection where the cursor is not: with 2 to 7
        // selected and the cursor at 7, a click at 10 selects 2 to 10. Without a selection it
        // extends from the cursor.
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

void EditWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    // The press before the double click set an anchor; dropping it keeps a small mouse move from
    // replacing the selected word.
    dragAnchor_ = -1;
    if (!ShowsLongText() || event->button() != Qt::LeftButton) {
        QLineEdit::mouseDoubleClickEvent(event);
        return;
    }
    const auto [start, end] = LongLineView::WordAt(text(), PositionAt(event->position()));
    SelectBetween(start, end);
}

}  // namespace forms
