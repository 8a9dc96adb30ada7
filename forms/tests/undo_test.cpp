// A field keeps one level of undo, as the classic edit field does: its last
// change, which a second undo brings back; nothing older is kept anywhere.

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <functional>

#include "forms/testing.h"
#include "test_window.h"

using forms::testing::Press;

namespace {

class Undo : public TestFormTest {
protected:
    // The cast is not checked; it relies on Edit1 being shown by a QLineEdit.
    QLineEdit& Field() { return *static_cast<QLineEdit*>(form->Edit1->Widget()); }

    // Starts from "12,5" with the cursor at its end and the focus in the field.
    void Start() {
        // A text set by the program also drops the kept change, so one row of a table cannot hand
        // its undo to the next.
        form->Edit1->SetText("12,5");
        form->Edit1->SetFocus();
        Field().setCursorPosition(4);
    }

    // Qt's own history stays empty: only the one level is kept.
    void ExpectNoFieldHistory() {
        // Asked after an undo as well as after a change, because an undo made through Qt's own
        // history would leave a redo there.
        EXPECT_FALSE(Field().isUndoAvailable());
        EXPECT_FALSE(Field().isRedoAvailable());
    }

    // The context menu the field opens at its centre, as a right click does.
    QMenu* OpenContextMenu() {
        QContextMenuEvent event(QContextMenuEvent::Mouse, Field().rect().center(),
                                Field().mapToGlobal(Field().rect().center()));
        // sendEvent returns once the event is handled, so the popup can be asked for on the next
        // line and the event can live on the stack. The result is null if no menu came up, which
        // callers assert against.
        QApplication::sendEvent(&Field(), &event);
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }

    void CloseMenu(QMenu* menu) {
        menu->close();
        // The window is made active again and the events are let through, so that the next key
        // press reaches the field and not the closed menu.
        form->Widget()->activateWindow();
        forms::testing::Settle();
    }
};

struct ChangeCase {
    const char* Name;
    std::function<void(QLineEdit&)> Make;
    QString Changed;
    // An undo also gives back the selection that the change replaced: after a paste over all of
    // "12,5", the whole text is selected again.
    QString SelectedAfterUndo;
};

TEST_F(Undo, UndoesTheLastChangeAndThenTheUndo) {
    const ChangeCase cases[] = {
        {"TypedDigit", [](QLineEdit&) { Press(Qt::Key_7); }, "12,57", ""},
        {"Backspace", [](QLineEdit&) { Press(Qt::Key_Backspace); }, "12,", ""},
        {"DeleteInside",
         [](QLineEdit& field) {
             field.setCursorPosition(0);
             Press(Qt::Key_Delete);
         },
         "2,5", ""},
        {"PasteOverSelection",
         [](QLineEdit& field) {
             QApplication::clipboard()->setText("abc");
             field.selectAll();
             Press(Qt::Key_Insert, Qt::ShiftModifier);
         },
         "abc", "12,5"},
        {"LongPaste",
         [](QLineEdit&) {
             // Five thousand characters pasted at once are still a single change, taken back by
             // one undo.
             QApplication::clipboard()->setText(QString(5000, '9'));
             Press(Qt::Key_Insert, Qt::ShiftModifier);
         },
         "12,5" + QString(5000, '9'), ""},
    };
    for (const ChangeCase& row : cases) {
        SCOPED_TRACE(row.Name);
        Start();
        row.Make(Field());
        // If the change itself went wrong, the undo checks below would say nothing, so the test
        // stops here.
        ASSERT_EQ(Field().text(), row.Changed);
        ExpectNoFieldHistory();
        Press(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(Field().text(), "12,5");
        EXPECT_EQ(Field().selectedText(), row.SelectedAfterUndo);
        ExpectNoFieldHistory();
        // With one level kept, a second undo takes back the first and the changed text returns.
        Press(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(Field().text(), row.Changed);
        ExpectNoFieldHistory();
    }
}

// Long selections are replaced through the whole text, not by Qt's editing,
// which would record every character removed.
TEST_F(Undo, ChangesOfALongSelectionAreUndoneToo) {
    // 6001 characters with a comma in the middle, so a part lost or put back in the wrong order
    // would show.
    const QString longText = QString(3000, '1') + "," + QString(3000, '2');
    const struct {
        const char* Name;
        std::function<void()> Make;
        QString Changed;
    } cases[] = {
        {"Typed", [] { Press(Qt::Key_7); }, "7"},
        {"Backspace", [] { Press(Qt::Key_Backspace); }, ""},
        {"Delete", [] { Press(Qt::Key_Delete); }, ""},
        {"Pasted",
         [] {
             QApplication::clipboard()->setText("0,5");
             Press(Qt::Key_Insert, Qt::ShiftModifier);
         },
         "0,5"},
        {"Cut", [] { Press(Qt::Key_Delete, Qt::ShiftModifier); }, ""},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.Name);
        form->Edit1->SetText(longText.toStdString());
        form->Edit1->SetFocus();
        Field().selectAll();
        row.Make();
        ASSERT_EQ(Field().text(), row.Changed);
        ExpectNoFieldHistory();
        Press(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(Field().text(), longText);
        EXPECT_EQ(Field().selectedText(), longText);
        Press(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(Field().text(), row.Changed);
    }
    // Holds because the Cut row is the last: the Pasted row had put "0,5" on the clipboard. It
    // also shows that undoing a cut leaves the clipboard alone.
    EXPECT_EQ(QApplication::clipboard()->text(), longText) << "the cut text";
}

// Typing is kept as the classic field keeps it: the characters typed since
// the caret last moved are one change, whatever their way in.
TEST_F(Undo, ARunOfTypingIsOneChange) {
    // Undone is the text after one undo, so it shows where the last change began. The "x" in the
    // second row is dropped by the form's key handler and does not break the run.
    const struct {
        const char* Name;
        std::function<void()> Make;
        QString Changed;
        QString Undone;
    } cases[] = {
        {"typed", [] { forms::testing::Type("678"); }, "12,5678", "12,5"},
        {"a dropped key between", [] { forms::testing::Type("6x7"); }, "12,567", "12,5"},
        {"a caret move between",
         [] {
             // The caret goes back before the 6, so the 7 lands between 5 and 6. It starts a new
             // change, and the undo removes the 7 alone.
             forms::testing::Type("6");
             Press(Qt::Key_Left);
             forms::testing::Type("7");
         },
         "12,576", "12,56"},
        {"Backspace between",
         [] {
             // Backspace is a change of its own: the undo brings back the 7 and not the text
             // before the typing.
             forms::testing::Type("67");
             Press(Qt::Key_Backspace);
         },
         "12,56", "12,567"},
        {"after a Backspace",
         [] {
             // The other way round, the typing after a Backspace is the newer change, so the
             // deleted 5 does not come back.
             Press(Qt::Key_Backspace);
             forms::testing::Type("67");
         },
         "12,67", "12,"},
        {"over a selection",
         [this] {
             // The 3 replaces the selected "12" and the 4 joins the same run, so one undo restores
             // both digits.
             Field().setSelection(0, 2);
             forms::testing::Type("34");
         },
         "34,5", "12,5"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.Name);
        Start();
        row.Make();
        ASSERT_EQ(Field().text(), row.Changed);
        Press(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(Field().text(), row.Undone);
        Press(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(Field().text(), row.Changed);
    }
}

// Undo, the undo of an undo and a new change, in every order, on a short
// text and behind a long one: the one level always holds the last change,
// whether that was an edit or an undo. Steps: a digit is typed, "z" is
// Ctrl+Z, "b" Backspace, "<" the Left arrow.
TEST_F(Undo, EveryOrderOfUndosAndChangesKeepsTheLastOne) {
    const struct {
        const char* Steps;
        QString Shown;      // the text's end after the steps
        QString AfterUndo;  // and after one more Ctrl+Z
    } orders[] = {
        {"z", "12,5", "12,5"},        {"6z", "12,5", "12,56"},      {"6zz", "12,56", "12,5"},
        {"6zzz", "12,5", "12,56"},    {"67z", "12,5", "12,567"},    {"6z7", "12,57", "12,5"},
        {"6z7z", "12,5", "12,57"},    {"6z7zz", "12,57", "12,5"},   {"6z78", "12,578", "12,5"},
        {"6zz7", "12,567", "12,56"},  {"6zz7z", "12,56", "12,567"}, {"6zz7zz", "12,567", "12,56"},
        {"6zzz7", "12,57", "12,5"},   {"6<7", "12,576", "12,56"},   {"6z<7", "12,75", "12,5"},
        {"6zz<7", "12,576", "12,56"}, {"6b", "12,5", "12,56"},      {"6zb", "12,", "12,5"},
        {"6zzb", "12,5", "12,56"},    {"bz6", "12,56", "12,5"},     {"bzz6", "12,6", "12,"},
    };
    QString longStart(5000, QLatin1Char('0'));
    for (const QString& before : {QString(), longStart}) {
        for (const auto& order : orders) {
            SCOPED_TRACE(std::string(order.Steps) +
                         (before.isEmpty() ? "" : " behind 5000 digits"));
            form->Edit1->SetText((before + "12,5").toStdString());
            form->Edit1->SetFocus();
            Field().setCursorPosition(static_cast<int>(before.size()) + 4);
            for (const char step : std::string_view(order.Steps)) {
                if (step == 'z') {
                    Press(Qt::Key_Z, Qt::ControlModifier);
                } else if (step == 'b') {
                    Press(Qt::Key_Backspace);
                } else if (step == '<') {
                    Press(Qt::Key_Left);
                } else {
                    Press(static_cast<Qt::Key>(step));
                }
            }
            // The digits in front are never touched; the failure shows the end only.
            const auto end = [&] {
                EXPECT_TRUE(Field().text().startsWith(before)) << "the text in front was changed";
                return Field().text().mid(before.size());
            };
            EXPECT_EQ(end(), order.Shown);
            Press(Qt::Key_Z, Qt::ControlModifier);
            EXPECT_EQ(end(), order.AfterUndo) << "after one more Ctrl+Z";
            ExpectNoFieldHistory();
        }
    }
}

TEST_F(Undo, KeepsOnlyTheLastOfManyChanges) {
    Start();
    QApplication::clipboard()->setText(QString(1000, '9'));
    for (int i = 0; i < 20; ++i) {
        Press(Qt::Key_Insert, Qt::ShiftModifier);
    }
    // One more change after twenty pastes of 1000 characters; it replaces the last paste as the
    // change kept.
    Press(Qt::Key_7);
    ExpectNoFieldHistory();
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Field().text(), "12,5" + QString(20'000, '9'));
    // These two presses bring the 7 back and remove it again. Undo swaps between two texts and
    // never reaches the pastes.
    Press(Qt::Key_Z, Qt::ControlModifier);
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Field().text(), "12,5" + QString(20'000, '9'));
}

TEST_F(Undo, RedoKeyRepeatsOnlyAnUndoneChange) {
    Start();
    Press(Qt::Key_7);
    // Nothing has been undone yet, so the key must leave the text as it is; after the undo below
    // it brings the 7 back.
    Press(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Field().text(), "12,57");
    Press(Qt::Key_Z, Qt::ControlModifier);
    Press(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Field().text(), "12,57");
}

TEST_F(Undo, ATextSetByTheProgramIsNoChangeToUndo) {
    // The same text as shown changes nothing the field sees, yet is set.
    for (const char* text : {"3", "12,57"}) {
        SCOPED_TRACE(text);
        Start();
        Press(Qt::Key_7);
        // For "12,57" this sets the very text already shown. The typed 7 must be forgotten all the
        // same, or the undo below would give "12,5".
        form->Edit1->SetText(text);
        Press(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(Field().text(), text);
    }
}

TEST_F(Undo, TheContextMenuUndoesTheLastChangeAndItsUndo) {
    Start();
    Press(Qt::Key_7);
    QMenu* menu = OpenContextMenu();
    ASSERT_NE(menu, nullptr);
    // Entries are taken by position: undo is 0 and redo is 1. value() gives null for a position
    // past the end, where indexing would be invalid.
    QAction* undo = menu->actions().value(0);
    ASSERT_NE(undo, nullptr);
    EXPECT_TRUE(undo->isEnabled());
    undo->trigger();
    CloseMenu(menu);
    EXPECT_EQ(Field().text(), "12,5");

    // The first menu is closed, and redo has something to bring back only after the undo made from
    // it.
    menu = OpenContextMenu();
    ASSERT_NE(menu, nullptr);
    QAction* redo = menu->actions().value(1);
    ASSERT_NE(redo, nullptr);
    EXPECT_TRUE(redo->isEnabled());
    redo->trigger();
    CloseMenu(menu);
    EXPECT_EQ(Field().text(), "12,57");
}

TEST_F(Undo, APasteFromTheContextMenuIsTheChangeKept) {
    Start();
    Press(Qt::Key_7);
    QApplication::clipboard()->setText("0");
    QMenu* menu = OpenContextMenu();
    ASSERT_NE(menu, nullptr);
    // Position 5 counts the separator that follows undo and redo in Qt's standard menu.
    QAction* paste = menu->actions().value(5);
    ASSERT_NE(paste, nullptr);
    paste->trigger();
    CloseMenu(menu);
    EXPECT_EQ(Field().text(), "12,570");
    ExpectNoFieldHistory();
    // The paste is a change apart from the typed 7, so one undo goes from "12,570" to "12,57" and
    // not back to "12,5".
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Field().text(), "12,57");
}

}  // namespace
