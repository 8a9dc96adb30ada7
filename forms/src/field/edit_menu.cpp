#include "field/edit_menu.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QStyleHints>
#include <functional>

#include "field/one_level_undo.h"

namespace forms {
namespace {

// The classic shortcuts that produce no character, so no key rule meets them.
QKeySequence CharacterlessShortcut(QKeySequence::StandardKey command) {
    switch (command) {
        case QKeySequence::Cut:
            return QKeySequence(Qt::SHIFT | Qt::Key_Delete);
        case QKeySequence::Copy:
            return QKeySequence(Qt::CTRL | Qt::Key_Insert);
        case QKeySequence::Paste:
            return QKeySequence(Qt::SHIFT | Qt::Key_Insert);
        default:
            return {};
    }
}

// "\t" and the command's shortcut: the platform's first, or with a key rule
// the characterless one, where the platform binds it.
QString ShortcutText(QKeySequence::StandardKey command, bool hasKeyRule) {
    if (QCoreApplication::testAttribute(Qt::AA_DontShowShortcutsInContextMenus) ||
        !QGuiApplication::styleHints()->showShortcutsInContextMenus()) {
        return {};
    }
    const QList<QKeySequence> bindings = QKeySequence::keyBindings(command);
    QKeySequence shown = bindings.value(0);
    if (hasKeyRule) {
        const QKeySequence characterless = CharacterlessShortcut(command);
        shown = bindings.contains(characterless) ? characterless : QKeySequence();
    }
    if (shown.isEmpty()) {
        return {};
    }
    return QLatin1Char('\t') + shown.toString(QKeySequence::NativeText);
}

void AddCommand(QMenu& menu, const QString& text, bool enabled, std::function<void()> run) {
    QAction* action = menu.addAction(text);
    action->setEnabled(enabled);
    QObject::connect(action, &QAction::triggered, &menu, std::move(run));
}

}  // namespace

QMenu* CreateEditMenu(QLineEdit& field, OneLevelUndo& undo, bool hasKeyRule,
                      std::function<void()> paste) {
    auto* menu = new QMenu(&field);
    // The standard menu's own words, so the translation that the platform
    // loaded names them.
    const auto text = [hasKeyRule](const char* words, QKeySequence::StandardKey command) {
        return QLineEdit::tr(words) + ShortcutText(command, hasKeyRule);
    };
    const bool selected = field.hasSelectedText();
    // Copied from the text itself: a long text's field shows none, so Qt's
    // copy() would copy nothing.
    const auto copy = [&field] { QGuiApplication::clipboard()->setText(field.selectedText()); };
    AddCommand(*menu, text("&Undo", QKeySequence::Undo), undo.CanUndo(), [&undo] { undo.Undo(); });
    AddCommand(*menu, text("&Redo", QKeySequence::Redo), undo.CanRedo(), [&undo] { undo.Redo(); });
    menu->addSeparator();
    AddCommand(*menu, text("Cu&t", QKeySequence::Cut), selected, [copy, &undo] {
        copy();
        undo.Insert({});
    });
    AddCommand(*menu, text("&Copy", QKeySequence::Copy), selected, copy);
    AddCommand(*menu, text("&Paste", QKeySequence::Paste),
               !QGuiApplication::clipboard()->text().isEmpty(), std::move(paste));
    AddCommand(*menu, QLineEdit::tr("Delete"), selected, [&undo] { undo.Insert({}); });
    menu->addSeparator();
    AddCommand(*menu, text("Select All", QKeySequence::SelectAll),
               !field.text().isEmpty() && field.selectedText() != field.text(),
               [&field] { field.selectAll(); });
    return menu;
}

}  // namespace forms
