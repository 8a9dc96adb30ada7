// The word moves found on the text itself hold against Qt's own on a laid-out
// line for every character of the basic plane: a blank, a separator or a
// letter to Qt is one here too.

#include "editing/text_boundaries.h"

#include <gtest/gtest.h>
#include <QTextLayout>

TEST(TextBoundaries, WordMovesMeetEveryCharacterAsQtsLineDoes) {
    for (char32_t code = 1; code < 0x10000; ++code) {
        if (QChar::isSurrogate(code)) {
            continue;
        }
        QString text = QStringLiteral("ab  cd");
        text[2] = QChar(static_cast<char16_t>(code));
        // The field lays out control characters as blanks.
        QString shown = text;
        if (code < 0x20 && code != 0x09) {
            shown[2] = QLatin1Char(' ');
        }
        QTextLayout line(shown);
        line.beginLayout();
        line.createLine();
        line.endLayout();
        for (const int from : {0, 2, 3, 6}) {
            ASSERT_EQ(forms::NextWord(text, from),
                      line.nextCursorPosition(from, QTextLayout::SkipWords))
                << "U+" << std::hex << static_cast<unsigned>(code) << " from " << from;
            ASSERT_EQ(forms::PreviousWord(text, from),
                      line.previousCursorPosition(from, QTextLayout::SkipWords))
                << "U+" << std::hex << static_cast<unsigned>(code) << " from " << from;
        }
    }
}
