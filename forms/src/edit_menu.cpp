/*
 * Builds the context menu of a one-line field afresh for each call. Whether a command is enabled
 * is read from the field and the clipboard while the menu is built, and does not follow later
 * changes. Each entry calls back into the field, and its label gets a shortcut only where
 * ShortcutText finds one that fits the key rule.
 */
#include "edit_menu.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QStyleHints>
#include <functional>

#include "edit_keys.h"
#include "edit_widget.h"

namespace forms {
namespace {

// A keystroke the key rule sees, or one the field never takes (Alt).
bool MeetsTheKeyRule(QKeyCombination keystroke) {
    // The event carries no text, so CharactersOf has only the key and the modifiers to judge by.
    const QKeyEvent event(QEvent::KeyPress, keystroke.key(), keystroke.keyboardModifiers());
    return IsAltCommand(event) || !CharactersOf(event).empty();
}

// "\t" and the platform's first shortcut of the command that works in the field.
QString ShortcutText(QKeySequence::StandardKey command, bool hasKeyRule) {
    if (QCoreApplication::testAttribute(Qt::AA_DontShowShortcutsInContextMenus) ||
        !QGuiApplication::styleHints()->showShortcutsInContextMenus()) {
        return {};
    }
    for (const QKeySequence& binding : QKeySequence::keyBindings(command)) {
        // Bindings of several keystrokes in a row are passed over, since only the first keystroke
        // is tested against the rule.
        if (binding.count() == 1 && !(hasKeyRule && MeetsTheKeyRule(binding[0]))) {
            return QLatin1Char('\t') + binding.toString(QKeySequence::NativeText);
        }
    }
    return {};
}

void AddCommand(QMenu& menu, const QString& text, bool enabled, std::function<void()> run) {
    QAction* action = menu.addAction(text);
    action->setEnabled(enabled);
    // With the menu as context object, the connection ends when the menu is destroyed.
    QObject::connect(action, &QAction::triggered, &menu, std::move(run));
}

}  // namespace

QMenu* CreateEditMenu(EditWidget& field, bool hasKeyRule) {
    // The field is the menu's parent and so outlives it, which the commands rely on: they hold the
    // field by reference.
    auto* menu = new QMenu(&field);
    // The standard menu's own words, so the translation that the platform
    // loaded names them.
    const auto text = [hasKeyRule](const char* words, QKeySequence::StandardKey command) {
        return QLineEdit::tr(words) + ShortcutText(command, hasKeyRule);
    };
    const bool selected = field.hasSelectedText();
    AddCommand(*menu, text("&Undo", QKeySequence::Undo), field.isUndoAvailable(),
               [&field] { field.undo(); });
    AddCommand(*menu, text("&Redo", QKeySequence::Redo), field.isRedoAvailable(),
               [&field] { field.redo(); });
    menu->addSeparator();
    AddCommand(*menu, text("Cu&t", QKeySequence::Cut), selected, [&field] { field.cut(); });
    AddCommand(*menu, text("&Copy", QKeySequence::Copy), selected, [&field] { field.copy(); });
    AddCommand(*menu, text("&Paste", QKeySequence::Paste),
               !QGuiApplication::clipboard()->text().isEmpty(),
               [&field] { field.PasteAsOneLine(QClipboard::Clipboard); });
    AddCommand(*menu, QLineEdit::tr("Delete"), selected, [&field] { field.del(); });
    menu->addSeparator();
    // Disabled for an empty field and when the whole text is already selected.
    AddCommand(*menu, text("Select All", QKeySequence::SelectAll),
               !field.text().isEmpty() && field.selectedText() != field.text(),
               [&field] { field.selectAll(); });
    return menu;
}

}  // namespace forms
