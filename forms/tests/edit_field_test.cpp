// The edit field beyond typing: its context menu, its selection without the
// focus, and text pasted into it.

#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <string>
#include <vector>

#include "forms/testing.h"
#include "test_window.h"

using forms::testing::Press;

namespace {

// The cast is unchecked, so it holds only while the widget behind Edit1 is a QLineEdit.
QLineEdit* Field(TTestForm* form) {
    return static_cast<QLineEdit*>(form->Edit1->Widget());
}

// The texts of the open context menu's commands, closing it afterwards.
std::vector<std::string> OpenMenuTexts() {
    std::vector<std::string> texts;
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) {
        ADD_FAILURE() << "no context menu opened";
        // The empty list lets the caller's own comparison fail too, instead of the test reading
        // through a null menu.
        return texts;
    }
    for (const QAction* action : menu->actions()) {
        // Separators are left out here, so a position in the returned list is not a position in
        // menu->actions(), which the tests that trigger a command use.
        if (!action->isSeparator()) {
            texts.push_back(action->text().toStdString());
        }
    }
    // An open popup would take the next key press and would still be the active popup for the next
    // call, so it is closed and the pending events are run before returning.
    menu->close();
    forms::testing::Settle();
    return texts;
}

// Pixels of the selection's colour in the field as it is drawn now.
int HighlightedPixels(QWidget* field) {
    const QImage image = field->grab().toImage();
    const QPalette standard = QApplication::palette();
    // Both palette groups count, because a selection may be drawn in either colour depending on
    // whether the window is active. The colours come from the application's palette, so one set on
    // the field itself does not move the reference.
    const QRgb active = standard.color(QPalette::Active, QPalette::Highlight).rgb();
    const QRgb inactive = standard.color(QPalette::Inactive, QPalette::Highlight).rgb();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // Only exact matches count, and pixels blended at the edges of glyphs are missed. The
            // total therefore tells a drawn selection from none but does not measure its size.
            count += pixel == active || pixel == inactive ? 1 : 0;
        }
    }
    return count;
}

}  // namespace

using EditField = TestFormTest;

TEST_F(EditField, ShiftF10AndTheMenuKeyOpenTheContextMenu) {
    form->Edit1->SetFocus();
    for (const auto& [key, modifiers] :
         {std::pair{Qt::Key_F10, Qt::ShiftModifier}, std::pair{Qt::Key_Menu, Qt::NoModifier}}) {
        Press(key, modifiers);
        EXPECT_FALSE(OpenMenuTexts().empty()) << "key " << key;
        // OpenMenuTexts has closed the menu by now, so this checks that the focus is back in the
        // field, where the second key of the loop must arrive.
        EXPECT_EQ(forms::testing::FocusWidget(), Field(form));
    }
    EXPECT_TRUE(form->events.empty()) << "the keys reached the key-press event";
}

// Only shortcuts without a character work past a key rule, which may drop
// Ctrl+Z, Ctrl+C and the like; a field without one keeps the usual ones.
TEST_F(EditField, TheMenuNamesOnlyShortcutsThatWorkInTheField) {
    struct MenuCase {
        const char* Name;
        bool KeyRule;
        std::vector<std::string> Texts;
    };
    const std::vector<MenuCase> cases{
        {"with a key rule",
         true,
         {"&Отменить действие", "&Повторить действие", "&Вырезать\tShift+Del",
          "&Копировать\tCtrl+Ins", "В&ставить\tShift+Ins", "Удалить", "Выделить всё"}},
        {"without a key rule",
         false,
         {"&Отменить действие\tCtrl+Z", "&Повторить действие\tCtrl+Y", "&Вырезать\tCtrl+X",
          "&Копировать\tCtrl+C", "В&ставить\tCtrl+V", "Удалить", "Выделить всё\tCtrl+A"}},
    };
    for (const MenuCase& menuCase : cases) {
        SCOPED_TRACE(menuCase.Name);
        if (!menuCase.KeyRule) {
            // The handler is not put back afterwards, so the row with the key rule has to come
            // first in the table.
            form->Edit1->OnKeyPress = nullptr;
        }
        form->Edit1->SetFocus();
        Press(Qt::Key_F10, Qt::ShiftModifier);
        EXPECT_EQ(OpenMenuTexts(), menuCase.Texts);
    }
}

TEST_F(EditField, TheMenuKeepsTheSelectionInViewAndActsOnIt) {
    // An emptied clipboard makes sure that the text found at the end was put there by the Copy
    // command.
    QApplication::clipboard()->clear();
    form->Edit1->SetText("12,5");
    form->Edit1->SetFocus();
    Field(form)->selectAll();
    Press(Qt::Key_F10, Qt::ShiftModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(Field(form)->selectedText(), QString("12,5"));
    EXPECT_GT(HighlightedPixels(Field(form)), 0) << "the selection the commands act on";
    // Separators count in this index: Undo is 0, Redo 1, a separator 2, Cut 3 and Copy 4.
    QAction* copy = menu->actions().at(4);
    ASSERT_TRUE(copy->isEnabled());
    copy->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), QString("12,5"));
    menu->close();
}

TEST_F(EditField, TheSelectionIsDrawnOnlyWithTheFocusAndComesBackUnchanged) {
    form->Edit1->SetText("12,5");
    form->Edit1->SetFocus();
    // The arguments are a start and a length, so in "12,5" this selects the two characters from
    // index 1, "2,", which must still be selected once the focus returns.
    Field(form)->setSelection(1, 2);
    EXPECT_GT(HighlightedPixels(Field(form)), 0);

    // Another window takes the activation; the field keeps its selection unseen.
    QWidget other;
    other.show();
    other.activateWindow();
    // Activation arrives asynchronously from the platform. Without the wait the checks below could
    // see the field still focused, and if it never comes they would mean nothing, so the test
    // stops here.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_FALSE(Field(form)->hasFocus());
    EXPECT_EQ(HighlightedPixels(Field(form)), 0);

    form->Widget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form->Widget()));
    EXPECT_TRUE(Field(form)->hasFocus());
    EXPECT_EQ(Field(form)->selectedText(), QString("2,"));
    EXPECT_GT(HighlightedPixels(Field(form)), 0);
}

// Every way of pasting holds the text as the one-line field draws it; so
// does a long paste, which goes past Qt's editing.
TEST_F(EditField, PastedTextKeepsToOneLine) {
    struct PasteCase {
        const char* Name;
        std::function<void()> Paste;
    };
    // Each line break, tab and carriage return must become one space, with no run collapsed: the
    // \t\r\n at the end gives three spaces, and the 14 characters stay 14. Repeated 400 times,
    // that makes 5600 characters for the long case.
    const QString line = QString::fromUtf8("Петя\nИванов\t\r\n");
    // Declared ahead of the table because the drop case captures it by reference and reads the
    // value it has when the case runs, not when the table is built.
    QString pasted;
    const std::vector<PasteCase> cases{
        {"Shift+Insert", [] { Press(Qt::Key_Insert, Qt::ShiftModifier); }},
        {"Ctrl+V", [] { Press(Qt::Key_V, Qt::ControlModifier); }},
        {"context menu",
         [] {
             Press(Qt::Key_F10, Qt::ShiftModifier);
             auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
             // A failed ASSERT leaves only this lambda; the loop goes on, and its text comparison
             // then fails as well.
             ASSERT_NE(menu, nullptr);
             menu->actions().at(5)->trigger();
             menu->close();
         }},
        {"drop",
         [&] {
             // The events only point to this data, which may live on the stack because sendEvent
             // returns after they have been handled.
             QMimeData dragged;
             dragged.setText(pasted);
             QWidget* field = forms::testing::FocusWidget();
             const QPoint end(field->width() - 2, 5);
             QDragEnterEvent enter(end, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
             QCoreApplication::sendEvent(field, &enter);
             QDropEvent drop(end, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
             QCoreApplication::sendEvent(field, &drop);
         }},
    };
    // With the handler in place Ctrl+V would reach it as a character and might not paste, so the
    // field goes without one for all the cases.
    form->Edit1->OnKeyPress = nullptr;
    for (const int copies : {1, 400}) {
        pasted = line.repeated(copies);
        for (const PasteCase& pasteCase : cases) {
            SCOPED_TRACE(std::string(pasteCase.Name) + " x" + std::to_string(copies));
            QApplication::clipboard()->setText(pasted);
            // The field is emptied for each case, or the text of the previous paste would remain
            // and the comparison would fail.
            form->Edit1->SetText("");
            form->Edit1->SetFocus();
            pasteCase.Paste();
            forms::testing::Settle();
            EXPECT_EQ(form->Edit1->Text(),
                      QString::fromUtf8("Петя Иванов   ").repeated(copies).toStdString());
        }
    }
}

// The field shows a long text to nothing of Qt's, whose own copy would then
// copy nothing: the menu's commands take the text itself, and are undone.
TEST_F(EditField, TheMenuCutsCopiesAndDeletesALongText) {
    const std::string text = std::string(3000, '1') + "," + std::string(3000, '2');
    const struct {
        const char* Name;
        int Command;  // its place in the menu, the lines counted
        std::string Left;
        QString Copied;
    } cases[] = {
        {"Cut", 3, "", QString::fromStdString(text)},
        {"Copy", 4, text, QString::fromStdString(text)},
        {"Delete", 6, "", ""},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.Name);
        // The Delete row expects the clipboard to be still empty, which shows that deleting does
        // not copy. A cleared clipboard gives a null QString, which compares equal to "".
        QApplication::clipboard()->clear();
        form->Edit1->SetText(text);
        form->Edit1->SetFocus();
        Field(form)->selectAll();
        Press(Qt::Key_F10, Qt::ShiftModifier);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        menu->actions().at(row.Command)->trigger();
        menu->close();
        forms::testing::Settle();
        EXPECT_EQ(form->Edit1->Text(), row.Left);
        EXPECT_EQ(QApplication::clipboard()->text(), row.Copied);
        EXPECT_FALSE(Field(form)->isUndoAvailable()) << "Qt kept a history of its own";
        Press(Qt::Key_Z, Qt::ControlModifier);
        // Cut and Delete emptied the field, so here the whole text must come back in one undo.
        // Copy changed nothing, and for that row the check is that Ctrl+Z leaves the text alone.
        EXPECT_EQ(form->Edit1->Text(), text);
    }
}
