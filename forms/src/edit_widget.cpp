#include "edit_widget.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <climits>

namespace forms {

EditWidget::EditWidget(QWidget* parent) : QLineEdit(parent) {
    setMaxLength(INT_MAX);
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

void EditWidget::keyPressEvent(QKeyEvent* event) {
    if (windowKey_ && windowKey_(*event)) {
        event->ignore();
        return;
    }
    const char32_t typed = CharacterOf(*event);
    if (typed == 0 || !keyHook_) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const char32_t passed = keyHook_(typed);
    if (passed == 0) {
        event->accept();
        return;
    }
    if (passed == typed) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const char32_t code[] = {passed};
    QKeyEvent replaced(event->type(), event->key(), event->modifiers(), QString::fromUcs4(code, 1),
                       event->isAutoRepeat(), static_cast<quint16>(event->count()));
    QLineEdit::keyPressEvent(&replaced);
    event->setAccepted(replaced.isAccepted());
}

void EditWidget::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // Qt selects all on Tab, Backtab and shortcut focus; focus set by code too.
    if (event->reason() == Qt::OtherFocusReason) {
        selectAll();
    }
}

}  // namespace forms
