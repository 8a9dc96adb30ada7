// What puts text into a field: keystrokes and committed text through the key
// hook, pastes and drops past it on one line.

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTextCharFormat>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "editing/text_boundaries.h"
#include "field/edit_keys.h"
#include "field/edit_widget.h"
#include "text/one_line_text.h"

namespace forms {
namespace {

// A paste into a long text frees blocks of tens of megabytes, and glibc's
// allocator keeps them: the next texts seldom fit its holes, so that each
// paste of a long text over another kept the memory of one more text.
void GiveBackFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace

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
        if (IsTypable(passed)) {
            undo_.Type([&] { HandleKey(event); });
        } else {
            HandleKey(event);
        }
        return;
    }
    HandleCharacter(passed);
    event->accept();
}

// All that one event of an input method does is typing, and one change: a
// composition that begins over a selection removes it, and its commit then
// continues that change.
void EditWidget::inputMethodEvent(QInputMethodEvent* event) {
    // Qt's field puts the cursor after the composed text unless told where.
    composing_ = {event->preeditString(), {}, event->preeditString().size(), true};
    for (const QInputMethodEvent::Attribute& attribute : event->attributes()) {
        const QTextCharFormat format = qvariant_cast<QTextFormat>(attribute.value).toCharFormat();
        if (attribute.type == QInputMethodEvent::TextFormat && format.isValid()) {
            composing_.Formats.append({attribute.start, attribute.length, format});
        } else if (attribute.type == QInputMethodEvent::Cursor) {
            composing_.Cursor = attribute.start;
            composing_.CursorShown = attribute.length != 0;
        }
    }
    undo_.Type([&] { undo_.Group([&] { ApplyInputMethod(*event); }); });
    event->accept();
    if (ShowsLongText()) {
        update();
    }
}

void EditWidget::ApplyInputMethod(QInputMethodEvent& event) {
    const QString committed = event.commitString();
    if (committed.isEmpty()) {
        QLineEdit::inputMethodEvent(&event);
        return;
    }
    if (event.replacementLength() > 0) {
        QInputMethodEvent replacement;
        replacement.setCommitString(QString(), event.replacementStart(), event.replacementLength());
        QLineEdit::inputMethodEvent(&replacement);
    }
    for (const char32_t character : committed.toUcs4()) {
        TypeCharacter(character);
    }
    QInputMethodEvent composing(event.preeditString(), event.attributes());
    QLineEdit::inputMethodEvent(&composing);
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
    } else if (IsTypable(passed)) {
        QKeyEvent character(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
        undo_.Type([&] { HandleKey(&character); });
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
    if (undo_.HandleKey(*event) || editing_.HandleKey(*event)) {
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
        undo_.Insert(AsOneLine(pasted));
    }
    if (ShowsLongText()) {
        GiveBackFreedMemory();
    }
}

void EditWidget::ReplaceRange(qsizetype start, qsizetype end, const QString& text) {
    if (isReadOnly() || start < 0 || end < start || end > this->text().size()) {
        return;
    }
    editing_.SelectBetween(start, end);
    if (!text.isEmpty() || start < end) {
        undo_.Insert(AsOneLine(text));
    }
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
    // Qt's field offers only a text it shows as the mouse selection.
    if (ShowsLongText() && event->button() == Qt::LeftButton && hasSelectedText() &&
        QGuiApplication::clipboard()->supportsSelection()) {
        QGuiApplication::clipboard()->setText(selectedText(), QClipboard::Selection);
    }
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
