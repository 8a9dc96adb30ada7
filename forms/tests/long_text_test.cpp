// A field holding a very long text draws and hits only its visible piece; to
// the pupil it must look and answer the mouse as a field with a short text does.

#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QStyleHints>
#include <QTest>
#include <QTextCharFormat>
#include <functional>

#include "forms/testing.h"
#include "test_window.h"

namespace {

// Mixed scripts, as a pasted text would be, well past the length that
// switches the field to its own drawing.
QString MixedScriptText() {
    QString text;
    while (text.size() < 6000) {
        text += QString("Закон Ohm: ток I = U / R, напряжение U. ");
    }
    return text;
}

struct FieldState {
    int cursor;
    int selectionStart;
    QString selected;
    bool operator==(const FieldState&) const = default;
};

FieldState StateOf(const QLineEdit& edit) {
    return {edit.cursorPosition(), edit.selectionStart(), edit.selectedText()};
}

void PrintTo(const FieldState& state, std::ostream* out) {
    *out << "cursor " << state.cursor << ", selection from " << state.selectionStart << " \""
         << state.selected.toStdString() << "\"";
}

class LongText : public TestFormTest {
protected:
    void SetUp() override {
        TestFormTest::SetUp();
        edit = static_cast<QLineEdit*>(form->Edit1->Widget());
        form->Button1->SetFocus();
    }
    void TearDown() override { QGuiApplication::styleHints()->setCursorFlashTime(flashTime); }
    // The focused field as the pupil sees it with `text` and `setUp` done; the
    // cursor does not blink meanwhile.
    QImage Picture(const QString& text, const std::function<void(QLineEdit&)>& setUp) {
        QGuiApplication::styleHints()->setCursorFlashTime(0);
        form->Edit1->SetFocus();
        edit->setText(text);
        setUp(*edit);
        forms::testing::Settle();
        return edit->grab().toImage();
    }
    // The field's cursor and selection after `gesture`, starting from the text's beginning.
    FieldState After(const QString& text, const std::function<void(QLineEdit&)>& gesture) {
        form->Button1->SetFocus();
        edit->setText(text);
        edit->setCursorPosition(0);
        forms::testing::Settle();
        gesture(*edit);
        forms::testing::Settle();
        return StateOf(*edit);
    }
    QLineEdit* edit = nullptr;
    const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
    const QString longText = MixedScriptText();
    // As much of the text as a plain field lays out whole, still wider than the field.
    const QString shortText = longText.left(200);
};

TEST_F(LongText, ItsBeginningLooksAsTheSameBeginningOfAShortText) {
    const struct {
        const char* what;
        std::function<void(QLineEdit&)> setUp;
    } cases[] = {
        {"cursor at the start", [](QLineEdit& field) { field.home(false); }},
        {"cursor inside", [](QLineEdit& field) { field.setCursorPosition(12); }},
        {"a few characters selected", [](QLineEdit& field) { field.setSelection(3, 5); }},
        {"selected backwards", [](QLineEdit& field) { field.setSelection(9, -6); }},
        {"composing at the cursor",
         [](QLineEdit& field) {
             field.setCursorPosition(12);
             QTextCharFormat underlined;
             underlined.setFontUnderline(true);
             QInputMethodEvent composing(QString::fromUtf8("сопро"),
                                         {{QInputMethodEvent::TextFormat, 0, 5, underlined}});
             QApplication::sendEvent(&field, &composing);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QImage plain = Picture(shortText, c.setUp);
        const QImage longer = Picture(longText, c.setUp);
        EXPECT_EQ(longer, plain);
    }
}

TEST_F(LongText, TheMouseSetsCursorAndSelectionAsOnAShortText) {
    const int middle = 11;
    const struct {
        const char* what;
        std::function<void(QLineEdit&)> gesture;
    } cases[] = {
        {"click",
         [](QLineEdit& field) {
             QTest::mouseClick(&field, Qt::LeftButton, Qt::NoModifier, QPoint(47, middle));
         }},
        {"click, then shift+click",
         [](QLineEdit& field) {
             QTest::mouseClick(&field, Qt::LeftButton, Qt::NoModifier, QPoint(80, middle));
             QTest::mouseClick(&field, Qt::LeftButton, Qt::ShiftModifier, QPoint(20, middle));
         }},
        {"drag",
         [](QLineEdit& field) {
             QTest::mousePress(&field, Qt::LeftButton, Qt::NoModifier, QPoint(12, middle));
             QTest::mouseMove(&field, QPoint(60, middle));
             QTest::mouseRelease(&field, Qt::LeftButton, Qt::NoModifier, QPoint(60, middle));
         }},
        {"double click on a word",
         [](QLineEdit& field) {
             QTest::mouseDClick(&field, Qt::LeftButton, Qt::NoModifier, QPoint(25, middle));
         }},
        {"double click on a word's last letter",
         [](QLineEdit& field) {
             QTest::mouseDClick(&field, Qt::LeftButton, Qt::NoModifier, QPoint(38, middle));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const FieldState plain = After(shortText, c.gesture);
        EXPECT_EQ(After(longText, c.gesture), plain);
    }
}

TEST_F(LongText, TheFieldScrollsToTheCursorAndBack) {
    const int size = static_cast<int>(longText.size());
    const int right = edit->width() - 4;
    const auto positionAt = [&](int x) {
        QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(x, 11));
        forms::testing::Settle();
        return edit->cursorPosition();
    };
    edit->setText(longText);  // the cursor goes to the end
    forms::testing::Settle();
    EXPECT_EQ(positionAt(right), size);
    const int leftmost = positionAt(4);
    EXPECT_GT(leftmost, size - 40);
    EXPECT_LT(leftmost, size - 5);

    edit->setCursorPosition(0);
    forms::testing::Settle();
    EXPECT_EQ(positionAt(4), 0);

    // Cut short at its end, the text moves right to keep the field filled.
    edit->setCursorPosition(size);
    forms::testing::Settle();
    QTest::keyClick(edit, Qt::Key_Backspace);
    forms::testing::Settle();
    EXPECT_LT(positionAt(4), leftmost);
    EXPECT_EQ(positionAt(right), size - 1);

    // So does a text that loses its whole shown part and more.
    const int kept = 5000;
    edit->setSelection(kept, size);
    QTest::keyClick(edit, Qt::Key_Delete);
    forms::testing::Settle();
    EXPECT_EQ(positionAt(right), kept);
    EXPECT_GT(positionAt(4), kept - 40);
}

// What the keys do in a long text, which the field then no longer lays out,
// is what they do in the same piece of text when it is short.
TEST_F(LongText, KeysMoveDeleteAndCopyAsInAShortText) {
    const QString piece = QString::fromUtf8("ab e\u0301\u0308 \U0001F600x Закон Ома, 12 ");
    const struct {
        const char* Name;
        std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> Keys;
    } cases[] = {
        {"RightOverMarksAndEmoji",
         {{Qt::Key_Right, {}},
          {Qt::Key_Right, {}},
          {Qt::Key_Right, {}},
          {Qt::Key_Right, {}},
          {Qt::Key_Right, {}}}},
        {"LeftBack",
         {{Qt::Key_Right, {}},
          {Qt::Key_Right, {}},
          {Qt::Key_Right, {}},
          {Qt::Key_Right, {}},
          {Qt::Key_Left, {}},
          {Qt::Key_Left, {}}}},
        {"SelectAndCollapse",
         {{Qt::Key_Right, Qt::ShiftModifier},
          {Qt::Key_Right, Qt::ShiftModifier},
          {Qt::Key_Right, Qt::ShiftModifier},
          {Qt::Key_Left, {}}}},
        {"SelectAndCopy",
         {{Qt::Key_Right, Qt::ShiftModifier},
          {Qt::Key_Right, Qt::ShiftModifier},
          {Qt::Key_Insert, Qt::ControlModifier}}},
        {"Words",
         {{Qt::Key_Right, Qt::ControlModifier},
          {Qt::Key_Right, Qt::ControlModifier},
          {Qt::Key_Right, Qt::ControlModifier},
          {Qt::Key_Left, Qt::ControlModifier}}},
        {"SelectWords",
         {{Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier},
          {Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier}}},
        {"DeleteForward",
         {{Qt::Key_Right, {}},
          {Qt::Key_Right, {}},
          {Qt::Key_Right, {}},
          {Qt::Key_Delete, {}},
          {Qt::Key_Delete, {}},
          {Qt::Key_Delete, {}}}},
    };
    const QString padding = MixedScriptText();  // makes the text long
    for (const auto& row : cases) {
        SCOPED_TRACE(row.Name);
        std::vector<FieldState> states;
        std::vector<QString> texts;
        std::vector<QString> copies;
        for (const QString& text : {piece, piece + padding}) {
            QApplication::clipboard()->clear();
            form->Edit1->SetFocus();
            edit->setText(text);
            edit->setCursorPosition(0);
            for (const auto& [key, modifiers] : row.Keys) {
                QTest::keyClick(edit, key, modifiers);
            }
            states.push_back(StateOf(*edit));
            texts.push_back(edit->text().left(edit->text().size() - (text.size() - piece.size())));
            copies.push_back(QApplication::clipboard()->text());
        }
        EXPECT_EQ(states[1], states[0]);
        EXPECT_EQ(texts[1], texts[0]);
        EXPECT_EQ(copies[1], copies[0]);
    }
}

}  // namespace

// A label with a very long caption, measured by characters and drawn piece by
// piece, looks as a label with the same text's beginning, and is as wide as
// the whole text.
TEST_F(LongText, ALongCaptionLooksAndMeasuresAsTheWholeText) {
    QWidget* label = form->Caption->Widget();
    const QString text = MixedScriptText();
    form->Caption->SetCaption(text.left(60).toStdString());
    forms::testing::Settle();
    const QRect beginning(0, 0, std::min(label->width(), 200), label->height());
    const QImage shortPicture = label->grab(beginning).toImage();

    form->Caption->SetCaption(text.toStdString());
    forms::testing::Settle();
    EXPECT_EQ(label->grab(beginning).toImage(), shortPicture);
    QFont plain = label->font();
    plain.setUnderline(false);
    // Within kerning, which the measure by characters leaves out.
    const qreal whole = QFontMetricsF(plain).horizontalAdvance(text);
    EXPECT_NEAR(label->width(), whole, whole * 0.005);
    // Its end is drawn too.
    const QImage end = label->grab(QRect(label->width() - 200, 0, 200, label->height())).toImage();
    bool inked = false;
    for (int y = 0; y < end.height() && !inked; ++y) {
        for (int x = 0; x < end.width() && !inked; ++x) {
            inked = end.pixel(x, y) != end.pixel(0, 0);
        }
    }
    EXPECT_TRUE(inked) << "nothing drawn at the end";
}
