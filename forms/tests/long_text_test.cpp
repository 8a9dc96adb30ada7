// A field holding a very long text draws and hits only its visible piece; to
// the pupil it must look and answer the mouse as a field with a short text does.

#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyleHints>
#include <QTest>
#include <QTextCharFormat>
#include <QTextLayout>
#include <functional>
#include <initializer_list>
#include <vector>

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

// A field's cursor or selection set up before a look or a question.
struct FieldSetUp {
    const char* what;
    std::function<void(QLineEdit&)> setUp;
};

// The cursor and selection cases every comparison of a long with a short text
// starts from, then `more` of its own.
std::vector<FieldSetUp> CursorAndSelectionThen(std::initializer_list<FieldSetUp> more) {
    std::vector<FieldSetUp> cases{
        {"cursor at the start", [](QLineEdit& field) { field.home(false); }},
        {"cursor inside", [](QLineEdit& field) { field.setCursorPosition(12); }},
        {"a few characters selected", [](QLineEdit& field) { field.setSelection(3, 5); }},
        {"selected backwards", [](QLineEdit& field) { field.setSelection(9, -6); }},
    };
    cases.insert(cases.end(), more);
    return cases;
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
    const std::vector<FieldSetUp> cases = CursorAndSelectionThen({
        {"composing at the cursor",
         [](QLineEdit& field) {
             field.setCursorPosition(12);
             QTextCharFormat underlined;
             underlined.setFontUnderline(true);
             QInputMethodEvent composing(QString::fromUtf8("сопро"),
                                         {{QInputMethodEvent::TextFormat, 0, 5, underlined}});
             QApplication::sendEvent(&field, &composing);
         }},
        {"composing, the cursor where the input method puts it",
         [](QLineEdit& field) {
             field.setCursorPosition(12);
             QInputMethodEvent composing(QString::fromUtf8("сопро"),
                                         {{QInputMethodEvent::Cursor, 2, 1, {}}});
             QApplication::sendEvent(&field, &composing);
         }},
        {"composing, the cursor hidden",
         [](QLineEdit& field) {
             field.setCursorPosition(12);
             QInputMethodEvent composing(QString::fromUtf8("сопро"),
                                         {{QInputMethodEvent::Cursor, 2, 0, {}}});
             QApplication::sendEvent(&field, &composing);
         }},
    });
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

// What an input method learns of the field, asked as the platform asks.
struct InputMethodView {
    QVariant CursorRectangle;
    QVariant AnchorRectangle;
    QVariant CursorPosition;
    QVariant AnchorPosition;
    QVariant TextBeforeCursor;
    QVariant Hints;
    QVariant Enabled;
    bool operator==(const InputMethodView&) const = default;
};

void PrintTo(const InputMethodView& view, std::ostream* out) {
    *out << "cursor " << view.CursorRectangle.toRect().x() << ","
         << view.CursorRectangle.toRect().y() << " " << view.CursorRectangle.toRect().width() << "x"
         << view.CursorRectangle.toRect().height() << ", anchor at "
         << view.AnchorRectangle.toRect().x() << ", positions " << view.CursorPosition.toInt()
         << "/" << view.AnchorPosition.toInt() << ", hints " << view.Hints.toInt()
         << (view.Enabled.toBool() ? ", enabled" : ", disabled");
}

QVariant Asked(QWidget* field, Qt::InputMethodQuery query) {
    QInputMethodQueryEvent event(query);
    QApplication::sendEvent(field, &event);
    return event.value(query);
}

InputMethodView ViewOf(QWidget* field) {
    return {Asked(field, Qt::ImCursorRectangle),  Asked(field, Qt::ImAnchorRectangle),
            Asked(field, Qt::ImCursorPosition),   Asked(field, Qt::ImAnchorPosition),
            Asked(field, Qt::ImTextBeforeCursor), Asked(field, Qt::ImHints),
            Asked(field, Qt::ImEnabled)};
}

// The candidate window of an input method stands at the cursor as the field
// draws it: at the field's left end, where Qt's field would put it, it hides
// what is typed.
TEST_F(LongText, AnInputMethodIsToldOfTheCursorAsInAShortText) {
    const auto composing = [](int cursorInComposition) {
        return [cursorInComposition](QLineEdit& field) {
            field.setCursorPosition(12);
            QInputMethodEvent event(QString::fromUtf8("сопро"),
                                    {{QInputMethodEvent::Cursor, cursorInComposition, 1, {}}});
            QApplication::sendEvent(&field, &event);
        };
    };
    const std::vector<FieldSetUp> cases = CursorAndSelectionThen({
        {"composing, the cursor after it", composing(5)},
        {"composing, the cursor inside it", composing(2)},
    });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Picture(shortText, c.setUp);
        const InputMethodView plain = ViewOf(edit);
        Picture(longText, c.setUp);
        EXPECT_EQ(ViewOf(edit), plain);
    }
    // Scrolled to the end, the cursor stands right of the last character.
    Picture(longText, [](QLineEdit& field) { field.end(false); });
    const QRect last = form->Edit1->Widget()->rect();
    const QRect cursor = Asked(edit, Qt::ImCursorRectangle).toRect();
    EXPECT_TRUE(last.contains(cursor.center())) << cursor.x();
    EXPECT_GT(cursor.center().x(), last.width() / 2);
}

// Around the cursor: the whole text each time would be megabytes.
TEST_F(LongText, AnInputMethodIsGivenTheTextAroundTheCursor) {
    // Emoji after a letter: the surroundings' start falls between the halves
    // of one.
    const QString emoji = QString::fromUtf8("😀");
    const QString pairs = emoji.repeated(3000) + "a" + emoji.repeated(3000);
    const struct {
        const char* what;
        QString text;
        int cursor;
        int anchor;
        QString surroundings;
        int cursorInIt;
        int anchorInIt;
    } cases[] = {
        {"in the middle", longText, 5000, 5000, longText.mid(5000 - 4096, 2 * 4096), 4096, 4096},
        {"a selection reaching farther", longText, 5000, 100, longText.mid(5000 - 4096, 2 * 4096),
         4096, 0},
        {"at the end", longText, 6000, 5990, longText.mid(6000 - 4096), 4096, 4086},
        {"among emoji", pairs, 6001, 6001, pairs.mid(1904, 10097 - 1904), 4097, 4097},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Picture(c.text, [&](QLineEdit& field) {
            field.setSelection(c.anchor, c.cursor - c.anchor);
            field.setCursorPosition(c.cursor);
            field.setSelection(c.anchor, c.cursor - c.anchor);
        });
        ASSERT_EQ(edit->cursorPosition(), c.cursor);
        const QString surroundings = Asked(edit, Qt::ImSurroundingText).toString();
        EXPECT_TRUE(surroundings == c.surroundings) << surroundings.size() << " characters";
        EXPECT_EQ(Asked(edit, Qt::ImCursorPosition).toInt(), c.cursorInIt);
        EXPECT_EQ(Asked(edit, Qt::ImAnchorPosition).toInt(), c.anchorInIt);
        EXPECT_EQ(Asked(edit, Qt::ImTextBeforeCursor).toString(),
                  c.surroundings.left(c.cursorInIt));
        EXPECT_EQ(Asked(edit, Qt::ImTextAfterCursor).toString(), c.surroundings.mid(c.cursorInIt));
        EXPECT_EQ(Asked(edit, Qt::ImAbsolutePosition).toInt(), c.cursor);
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

// A long caption is drawn in pieces of about a thousand characters, each
// shaped on its own: where a piece ends, a letter keeps its combining accent
// and a character of two code units stays one, as the whole line draws them.
TEST_F(LongText, ALongCaptionKeepsCharactersWholeAtItsPiecesEdges) {
    QWidget* label = form->Caption->Widget();
    // Fills the text so that the character `whole` stands at `at`, its last
    // code unit at a piece's first place.
    const auto placed = [](QString text, qsizetype at, const QString& whole) {
        const QString filler = QStringLiteral("Закон Ома ");
        while (text.size() < at) {
            text += filler.at(text.size() % filler.size());
        }
        return text + whole;
    };
    const QString accented = QStringLiteral("E\u0301");  // an accent over a capital
    const QString stressed = QStringLiteral("ж\u0301");
    const QString bold = QString::fromUcs4(U"\U0001D400");  // mathematical bold A
    // Pieces of 1024 code units, each carried on to the end of its last
    // character: the edges below stand inside a character unless kept whole.
    const qsizetype edges[] = {1024, 2049, 3074};
    QString text = placed({}, edges[0] - 1, accented);
    text = placed(text, edges[1] - 1, bold);
    text = placed(text, edges[2] - 1, stressed + stressed);
    text = placed(text, 5000, {});
    ASSERT_TRUE(text.at(edges[0]).isMark() && text.at(edges[1]).isLowSurrogate() &&
                text.at(edges[2]).isMark());
    // Large enough that a displaced accent is more than a pixel or two.
    QFont large = label->font();
    large.setPixelSize(32);
    label->setFont(large);
    form->Caption->SetCaption(text.toStdString());
    forms::testing::Settle();

    QFont plain = label->font();
    plain.setUnderline(false);
    QTextLayout whole(text, plain);
    whole.beginLayout();
    QTextLine line = whole.createLine();
    line.setLineWidth(1 << 24);
    whole.endLayout();
    const QImage shown = label->grab().toImage();
    const qreal scale = shown.devicePixelRatio();
    for (const qsizetype edge : edges) {
        SCOPED_TRACE("the piece edge at character " + std::to_string(edge));
        // The line as drawn whole, around the edge, on the label's own
        // background, with room for a rounding apart by a pixel or two.
        constexpr int kDrift = 2;
        const int left = static_cast<int>(line.cursorToX(static_cast<int>(edge))) - 48;
        const QRect around(left, 0, 96, label->height());
        QImage expected((around.size() + QSize(2 * kDrift, 0)) * scale, shown.format());
        expected.setDevicePixelRatio(scale);
        expected.fill(shown.pixel(0, 0));
        QPainter painter(&expected);
        painter.setPen(label->palette().color(QPalette::WindowText));
        whole.draw(&painter, QPointF(kDrift - left, 0));
        painter.end();
        const QImage drawn = shown.copy(QRect(around.topLeft() * scale, around.size() * scale));
        // The best match; a broken character differs in whole strokes, a
        // displaced accent or an overlap of two pieces in dozens of pixels.
        int fewest = drawn.width() * drawn.height();
        for (int shift = 0; shift <= 2 * kDrift * scale; ++shift) {
            int differing = 0;
            for (int y = 0; y < drawn.height(); ++y) {
                for (int x = 0; x < drawn.width(); ++x) {
                    const int a = drawn.pixelColor(x, y).lightness();
                    const int b = expected.pixelColor(x + shift, y).lightness();
                    differing += std::abs(a - b) > 96 ? 1 : 0;
                }
            }
            fewest = std::min(fewest, differing);
        }
        EXPECT_LE(fewest, 8) << fewest << " of " << drawn.width() * drawn.height()
                             << " pixels differ from the whole line's at best";
    }
}
