// A key, click or commit does the same to a field's text, caret, selection and
// undo whatever the text's length: from 4096 characters on the layer edits
// the text itself, below it Qt's field does. Each case runs on a short text
// and on the same text with a long tail, and must end the same way in both.

#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "forms/testing.h"
#include "test_window.h"

using forms::testing::Press;

namespace {

// Mixed scripts that make any text long; the blank in front keeps the
// case's last word apart from it.
QString LongTail() {
    QString tail;
    // Each round adds a 40-character sentence, so the tail ends at 6000 characters. That alone
    // passes 4096, so whatever text a case puts in front, the tailed run is on the layer's side of
    // the limit.
    while (tail.size() < 6000) {
        tail += QString(" Закон Ohm: ток I = U / R, напряжение U.");
    }
    return tail;
}

// Positions count from the start of the field. The tail comes after the case's text, so equal
// behaviour gives equal numbers at both lengths. With nothing selected, anchor equals cursor.
struct Outcome {
    QString text;  // the case's part of the text
    int cursor;
    int anchor;
    bool operator==(const Outcome&) const = default;
};

void PrintTo(const Outcome& outcome, std::ostream* out) {
    *out << "\"" << outcome.text.toStdString() << "\", cursor " << outcome.cursor << ", anchor "
         << outcome.anchor;
}

// One row: the text, the caret or selection to start from, and what is then done. An Anchor
// greater than Cursor means a selection made backwards, with its moving end on the left.
struct LengthCase {
    const char* Name;
    QString Text;
    int Anchor;
    int Cursor;
    std::function<void(QLineEdit&)> Act;
    // What a short text ends as; empty when only the two lengths are compared.
    std::optional<Outcome> Expected{};
};

class EditLengths : public TestFormTest {
protected:
    void SetUp() override {
        TestFormTest::SetUp();
        // With the form's key handler off, what a key does comes from the field and the layer
        // alone.
        form->Edit1->OnKeyPress = nullptr;
    }
    QLineEdit& Field() { return *static_cast<QLineEdit*>(form->Edit1->Widget()); }

    // Plays one row on text plus tail and reads the field back, with the tail cut off again. An
    // empty tail gives the short run.
    Outcome Run(const LengthCase& row, const QString& tail) {
        form->Edit1->SetText((row.Text + tail).toStdString());
        form->Edit1->SetFocus();
        // The caret is placed after the focus, because focusing the field selects its whole text
        // and would undo the placing.
        if (row.Anchor == row.Cursor) {
            Field().setCursorPosition(row.Cursor);
        } else {
            // A negative length selects backwards: anchor 7 and cursor 5 become setSelection(7,
            // -2), which leaves the cursor at 5.
            Field().setSelection(row.Anchor, row.Cursor - row.Anchor);
        }
        forms::testing::Settle();
        row.Act(Field());
        forms::testing::Settle();
        const QString text = Field().text();
        const int cursor = Field().cursorPosition();
        // The anchor is worked out from the selection as the end the cursor is not on. With 4 to 5
        // selected and the cursor at 4, it is 5.
        int anchor = cursor;
        if (Field().hasSelectedText()) {
            anchor = cursor == Field().selectionStart() ? Field().selectionEnd()
                                                        : Field().selectionStart();
        }
        EXPECT_TRUE(text.endsWith(tail)) << "the tail was touched";
        return {text.left(text.size() - tail.size()), cursor, anchor};
    }

    // Expected is compared with the short run only; the long run is held to it through its
    // equality with the short one. A row without Expected still fails when the two lengths differ.
    void Check(const std::vector<LengthCase>& cases) {
        const QString tail = LongTail();
        for (const LengthCase& row : cases) {
            SCOPED_TRACE(row.Name);
            const Outcome shortText = Run(row, {});
            const Outcome longText = Run(row, tail);
            EXPECT_EQ(longText, shortText);
            if (row.Expected) {
                EXPECT_EQ(shortText, *row.Expected);
            }
        }
    }
};

// The list is captured by value because the returned function runs after this call has ended.
// Press is given no widget, so the keys rely on the focus that Run gave the field.
std::function<void(QLineEdit&)> Keys(std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys) {
    return [keys](QLineEdit&) {
        for (const auto& [key, modifiers] : keys) {
            Press(key, modifiers);
        }
    };
}

constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;
constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers kShift = Qt::ShiftModifier;

// An input method event carries both strings: a preedit alone shows or changes a composition
// without adding it to text(), and a commit string with an empty preedit ends the composition and
// inserts the text.
void Commit(QWidget& field, const QString& preedit, const QString& commit) {
    QInputMethodEvent event(preedit, {});
    event.setCommitString(commit);
    QApplication::sendEvent(&field, &event);
}

TEST_F(EditLengths, ArrowsFollowTheTextsDirection) {
    // Its first strong letter makes the text right-to-left, and the tail behind it does not change
    // that. The words start at 0, 4 and 8, so from 5 Right goes back to 4, while Ctrl+Left goes on
    // to 8.
    const QString hebrew = QString::fromUtf8("אבג דהו זחט ");
    Check({
        {"Right in a right-to-left text", hebrew, 5, 5, Keys({{Qt::Key_Right, kNone}}),
         Outcome{hebrew, 4, 4}},
        {"Left", hebrew, 5, 5, Keys({{Qt::Key_Left, kNone}}), Outcome{hebrew, 6, 6}},
        {"Shift+Right", hebrew, 5, 5, Keys({{Qt::Key_Right, kShift}}), Outcome{hebrew, 4, 5}},
        {"Ctrl+Right", hebrew, 5, 5, Keys({{Qt::Key_Right, kCtrl}}), Outcome{hebrew, 4, 4}},
        {"Ctrl+Left", hebrew, 5, 5, Keys({{Qt::Key_Left, kCtrl}}), Outcome{hebrew, 8, 8}},
        {"Ctrl+Shift+Left", hebrew, 5, 5, Keys({{Qt::Key_Left, kCtrl | kShift}}),
         Outcome{hebrew, 8, 5}},
        {"an arrow over a selection", hebrew, 2, 6, Keys({{Qt::Key_Left, kNone}})},
        {"Right in a left-to-right text", "abc def", 1, 1, Keys({{Qt::Key_Right, kNone}}),
         Outcome{"abc def", 2, 2}},
    });
}

TEST_F(EditLengths, CtrlBackspaceAndCtrlDeleteRemoveAWord) {
    const QString text = "one two three ";
    // With 5015 characters this is past the limit even without the tail, so in its rows the layer
    // edits both runs and Expected is the real check.
    const QString longWord = "one two " + QString(5000, 'w') + " three ";
    // In "one two three " the words start at 0, 4 and 8. With anchor 7 and cursor 5,
    // Ctrl+Backspace moves the cursor to 4 and removes 4 to 7. With anchor 8 and cursor 4,
    // Ctrl+Delete would move the cursor onto the anchor and leave nothing selected, so the
    // original 4 to 8 is removed.
    Check({
        {"Ctrl+Backspace", text, 7, 7, Keys({{Qt::Key_Backspace, kCtrl}}),
         Outcome{"one  three ", 4, 4}},
        {"Ctrl+Delete", text, 4, 4, Keys({{Qt::Key_Delete, kCtrl}}), Outcome{"one three ", 4, 4}},
        {"Ctrl+Backspace at the start", text, 0, 0, Keys({{Qt::Key_Backspace, kCtrl}}),
         Outcome{text, 0, 0}},
        // The selection's moving end goes a word on first.
        {"Ctrl+Backspace over a selection", text, 7, 5, Keys({{Qt::Key_Backspace, kCtrl}}),
         Outcome{"one  three ", 4, 4}},
        {"Ctrl+Delete over a selection", text, 4, 5, Keys({{Qt::Key_Delete, kCtrl}}),
         Outcome{"one three ", 4, 4}},
        {"Ctrl+Backspace over a long selection", longWord, 5008, 8,
         Keys({{Qt::Key_Backspace, kCtrl}}), Outcome{"one  three ", 4, 4}},
        {"Ctrl+Delete over a long selection", longWord, 4, 5008, Keys({{Qt::Key_Delete, kCtrl}}),
         Outcome{"one three ", 4, 4}},
        // A move that would end on the selection's other end: the selection
        // goes, as Delete and Backspace take it, and nothing beyond it.
        {"Ctrl+Delete onto the selection's start", text, 8, 4, Keys({{Qt::Key_Delete, kCtrl}}),
         Outcome{"one three ", 4, 4}},
        {"Ctrl+Backspace onto the selection's end", text, 4, 6, Keys({{Qt::Key_Backspace, kCtrl}}),
         Outcome{"one o three ", 4, 4}},
        {"Ctrl+Delete onto a long selection's start", longWord, 5009, 8,
         Keys({{Qt::Key_Delete, kCtrl}}), Outcome{"one two three ", 8, 8}},
        {"undone", text, 7, 7, Keys({{Qt::Key_Backspace, kCtrl}, {Qt::Key_Z, kCtrl}}),
         Outcome{text, 7, 7}},
    });
}

TEST_F(EditLengths, AGraphemeOfAnyLengthIsMovedOverAndDeletedWhole) {
    // One letter with 300 combining accents is a single grapheme of 301 code units. A search for
    // its edge that gave up after a fixed distance would stop among the accents.
    const QString marked = "a" + QString(300, QChar(0x0301)) + "b ";
    // Three emoji of two code units each and two joiners make one grapheme of 8.
    const QString family = QString::fromUtf8("👨\u200D👩\u200D👧 x ");
    Check({
        {"Right", marked, 0, 0, Keys({{Qt::Key_Right, kNone}}), Outcome{marked, 301, 301}},
        {"Left", marked, 301, 301, Keys({{Qt::Key_Left, kNone}}), Outcome{marked, 0, 0}},
        {"Delete", marked, 0, 0, Keys({{Qt::Key_Delete, kNone}}), Outcome{"b ", 0, 0}},
        {"Right over a family", family, 0, 0, Keys({{Qt::Key_Right, kNone}}),
         Outcome{family, 8, 8}},
        {"Delete of a family", family, 0, 0, Keys({{Qt::Key_Delete, kNone}}), Outcome{" x ", 0, 0}},
    });
}

TEST_F(EditLengths, DeleteIsUndoneWithoutSelectingWhatItBringsBack) {
    // The typed q shows whether the restored b is selected: it must go in before b, giving "aqbc
    // ", where a selected b would be replaced, giving "aqc ".
    Check({
        {"Delete, Ctrl+Z", "abc ", 1, 1, Keys({{Qt::Key_Delete, kNone}, {Qt::Key_Z, kCtrl}}),
         Outcome{"abc ", 1, 1}},
        {"Delete, Ctrl+Z, a key", "abc ", 1, 1,
         [](QLineEdit&) {
             Press(Qt::Key_Delete);
             Press(Qt::Key_Z, Qt::ControlModifier);
             forms::testing::Type("q");
         },
         Outcome{"aqbc ", 2, 2}},
    });
}

// A key that changes nothing leaves the change before it to be undone.
TEST_F(EditLengths, AKeyThatChangesNothingKeepsTheLastChange) {
    const QString text = QString(2000, 'a') + " end";
    const auto replaceThenPress = [](Qt::Key key, Qt::KeyboardModifiers modifiers) {
        return [key, modifiers](QLineEdit& field) {
            // Typing over the selected 2000 letters is the change to be undone; the key pressed
            // after it must not become an undo step, or Ctrl+Z would be spent on that and leave "b
            // end".
            forms::testing::Type("b");
            if (key == Qt::Key_Delete) {
                // Delete has nothing to remove only at the very end, which in the long run lies
                // behind the tail.
                field.end(false);
            } else {
                field.home(false);
            }
            Press(key, modifiers);
            Press(Qt::Key_Z, Qt::ControlModifier);
        };
    };
    // Undoing a replacement brings back the selection as well, hence cursor 2000 and anchor 0.
    Check({
        {"Delete at the end", text, 0, 2000, replaceThenPress(Qt::Key_Delete, kNone),
         Outcome{text, 2000, 0}},
        {"Backspace at the start", text, 0, 2000, replaceThenPress(Qt::Key_Backspace, kNone),
         Outcome{text, 2000, 0}},
        {"Ctrl+Backspace at the start", text, 0, 2000, replaceThenPress(Qt::Key_Backspace, kCtrl),
         Outcome{text, 2000, 0}},
    });
}

TEST_F(EditLengths, ACommitOverASelectionIsOneChange) {
    const QString text = "abc def ghi ";
    // A single Ctrl+Z must restore both text and selection. Were removing the selection and
    // inserting "ok!" separate steps, it would bring back only the first of them.
    Check({
        {"committed at once", text, 0, 11,
         [](QLineEdit& field) {
             Commit(field, {}, "ok!");
             Press(Qt::Key_Z, Qt::ControlModifier);
         },
         Outcome{text, 11, 0}},
        {"composed, then committed", text, 0, 11,
         [](QLineEdit& field) {
             Commit(field, "o", {});
             Commit(field, "ok", {});
             Commit(field, {}, "ok!");
             Press(Qt::Key_Z, Qt::ControlModifier);
         },
         Outcome{text, 11, 0}},
        {"committed", text, 0, 11, [](QLineEdit& field) { Commit(field, {}, "ok!"); },
         Outcome{"ok! ", 3, 3}},
    });
}

TEST_F(EditLengths, FormatCharactersTypedOrCommittedAreKept) {
    const QString family = QString::fromUtf8("👨\u200D👩\u200D👧");
    const QString persian = QString::fromUtf8("می\u200Cخواهم");
    // QChar::isPrint() is false for joiners and non-joiners, so a filter of typed text by it would
    // drop them and split the family or join the Persian letters. Both strings are 8 code units
    // long, hence the cursor at 8.
    Check({
        {"typed joiner", "ab ", 1, 1,
         [](QLineEdit&) { Press(Qt::Key_unknown, QString(QChar(0x200D)), Qt::NoModifier); },
         Outcome{QString::fromUtf8("a\u200Db "), 2, 2}},
        {"typed family", " ", 0, 0,
         [&](QLineEdit&) { Press(Qt::Key_unknown, family, Qt::NoModifier); },
         Outcome{family + " ", 8, 8}},
        {"committed family", " ", 0, 0, [&](QLineEdit& field) { Commit(field, {}, family); },
         Outcome{family + " ", 8, 8}},
        {"committed non-joiner", " ", 0, 0, [&](QLineEdit& field) { Commit(field, {}, persian); },
         Outcome{persian + " ", 8, 8}},
    });
}

TEST_F(EditLengths, ClicksSelectWordsAndTheWholeText) {
    // The word is 3000 letters, far wider than a search near the click would cover, and the
    // selection must stop before the blank.
    const QString word = QString(3000, 'w') + " b";
    const int middle = 11;
    Check({
        {"double click on a long word", word, 0, 0,
         [&](QLineEdit& field) {
             QTest::mouseDClick(&field, Qt::LeftButton, Qt::NoModifier, QPoint(30, middle));
         },
         Outcome{word, 3000, 0}},
    });
}

TEST_F(EditLengths, ATripleClickSelectsTheWholeText) {
    // Check does not fit here: the selection takes in the tail, so its ends differ between the two
    // lengths.
    for (const QString& tail : {QString(), LongTail()}) {
        SCOPED_TRACE(tail.size());
        form->Edit1->SetText(("abc def " + tail).toStdString());
        form->Edit1->SetFocus();
        // Setting a text leaves the cursor at its end, and a long text would be scrolled there;
        // from 0 the click lands on the first words.
        Field().setCursorPosition(0);
        QTest::mouseDClick(&Field(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 11));
        // A click soon after a double click and at the same point counts as the third one.
        QTest::mouseClick(&Field(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 11));
        EXPECT_EQ(Field().selectedText(), Field().text());
    }
}

}  // namespace
