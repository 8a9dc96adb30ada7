// Where word moves and word deletions stop, found on the text itself: by the
// kind of character (blank, separator or part of a word) that Unicode's
// spaces, joiners and punctuation are to Qt's own laid-out line.

#include "editing/text_boundaries.h"

#include <gtest/gtest.h>
#include <QTextLayout>

#include "editing/caret.h"
#include "editing_printers.h"
#include "test_support/table_rows.h"

namespace {

using test_support::PrintTo;

// A character between two words, "ab" and "cd": a blank parts them, a
// separator is a word of its own, anything else joins them into one word.
struct Between {
    const char* Name;
    char32_t Code;
    enum Kind { Blank, Separator, WordPart } Is;
};

class WordsAround : public testing::TestWithParam<Between> {};

TEST_P(WordsAround, MovesAndDeletionsStopWhereTheCharacterKindSays) {
    const Between& c = GetParam();
    const QString text =
        QStringLiteral("ab") + QString::fromUcs4(&c.Code, 1) + QStringLiteral("cd");
    const qsizetype end = text.size();
    const qsizetype afterIt = end - 2;  // where "cd" begins
    // Forward from the start and back from the end, then from either side of it.
    qsizetype next = end;
    qsizetype previous = 0;
    qsizetype nextFromIt = end;
    qsizetype previousToIt = 0;
    if (c.Is == Between::Blank) {
        next = previous = nextFromIt = afterIt;
    } else if (c.Is == Between::Separator) {
        next = previousToIt = 2;
        previous = nextFromIt = afterIt;
    }
    EXPECT_EQ(forms::NextWord(text, 0), next) << "Ctrl+Right from the start";
    EXPECT_EQ(forms::PreviousWord(text, end), previous) << "Ctrl+Left from the end";
    EXPECT_EQ(forms::NextWord(text, 2), nextFromIt) << "Ctrl+Right from before it";
    EXPECT_EQ(forms::PreviousWord(text, afterIt), previousToIt) << "Ctrl+Left from after it";
    EXPECT_EQ(forms::WordDeletion(text, {0, 0}, true), (forms::Caret{0, next}))
        << "Ctrl+Delete from the start";
    EXPECT_EQ(forms::WordDeletion(text, {end, end}, false), (forms::Caret{end, previous}))
        << "Ctrl+Backspace from the end";
}

INSTANTIATE_TEST_SUITE_P(
    Unicode, WordsAround,
    testing::Values(
        Between{"space", U' ', Between::Blank}, Between{"tab", U'\t', Between::Blank},
        Between{"line_feed_shown_as_a_blank", U'\n', Between::Blank},
        Between{"next_line", 0x85, Between::Blank}, Between{"no_break_space", 0xA0, Between::Blank},
        Between{"ogham_space_mark", 0x1680, Between::Blank},
        Between{"en_quad", 0x2000, Between::Blank}, Between{"hair_space", 0x200A, Between::Blank},
        Between{"line_separator", 0x2028, Between::Blank},
        Between{"paragraph_separator", 0x2029, Between::Blank},
        Between{"narrow_no_break_space", 0x202F, Between::Blank},
        Between{"medium_mathematical_space", 0x205F, Between::Blank},
        Between{"ideographic_space", 0x3000, Between::Blank},
        Between{"zero_width_space", 0x200B, Between::WordPart},
        Between{"zero_width_non_joiner", 0x200C, Between::WordPart},
        Between{"zero_width_joiner", 0x200D, Between::WordPart},
        Between{"word_joiner", 0x2060, Between::WordPart},
        Between{"soft_hyphen", 0xAD, Between::WordPart},
        Between{"mongolian_vowel_separator", 0x180E, Between::WordPart},
        Between{"combining_acute", 0x301, Between::WordPart},
        Between{"cyrillic_zhe", 0x436, Between::WordPart},
        Between{"emoji_of_two_code_units", 0x1F600, Between::WordPart},
        Between{"comma", U',', Between::Separator}, Between{"full_stop", U'.', Between::Separator},
        Between{"hyphen_minus", U'-', Between::Separator},
        Between{"apostrophe", U'\'', Between::Separator},
        Between{"backslash", U'\\', Between::Separator},
        Between{"low_line", U'_', Between::WordPart}, Between{"em_dash", 0x2014, Between::WordPart},
        Between{"guillemet", 0xAB, Between::WordPart},
        Between{"ellipsis", 0x2026, Between::WordPart},
        Between{"numero_sign", 0x2116, Between::WordPart},
        Between{"ideographic_comma", 0x3001, Between::WordPart},
        Between{"fullwidth_comma", 0xFF0C, Between::WordPart}),
    test_support::RowName());

// Every character of the basic plane is of the kind Qt's line makes of it,
// seen from both sides, so that a blank and a word character stop apart.
TEST(TextBoundaries, WordMovesMeetEveryCharacterAsQtsLineDoes) {
    for (char32_t code = 1; code < 0x10000; ++code) {
        if (QChar::isSurrogate(code)) {
            continue;
        }
        QString text = QStringLiteral("ab cd");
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
        for (const int from : {0, 2, 3, 5}) {
            ASSERT_EQ(forms::NextWord(text, from),
                      line.nextCursorPosition(from, QTextLayout::SkipWords))
                << "U+" << std::hex << static_cast<unsigned>(code) << " from " << from;
            ASSERT_EQ(forms::PreviousWord(text, from),
                      line.previousCursorPosition(from, QTextLayout::SkipWords))
                << "U+" << std::hex << static_cast<unsigned>(code) << " from " << from;
        }
    }
}

}  // namespace
