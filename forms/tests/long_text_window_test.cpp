// Which piece of a long text a field shows, measured by a fake layout in
// which every character is 10 pixels wide, so the expected pieces follow from
// the widths by hand.

#include "editing/long_text_window.h"

#include <gtest/gtest.h>
#include <QString>
#include <cmath>
#include <ostream>

#include "test_support/table_rows.h"

namespace forms {

// GoogleTest finds this by argument-dependent lookup, so it has to stand in TextWindow's own
// namespace; without it a failed comparison would show the struct's raw bytes.
void PrintTo(const TextWindow& window, std::ostream* out) {
    *out << "[" << window.First << ", " << window.End << ") composed at " << window.ComposedAt;
}

}  // namespace forms

namespace {

using forms::TextWindow;
using forms::WindowRequest;
using test_support::PrintTo;

constexpr qreal kCharacter = 10;

// Lays a piece out as code units; the second half of a surrogate pair takes
// no room and no caret stands before it.
class FakeLayout final : public forms::PieceLayout {
public:
    FakeLayout(const QString& text, qsizetype composedLength)
        : text_(text), composed_(composedLength, QChar(u'к')) {}

    // Checks each piece it is asked to try, not just the one finally chosen, then builds the line
    // that the other methods measure. ComposedAt counts from the piece's start, and a negative
    // value means that nothing is composed.
    void LayOut(TextWindow piece) override {
        EXPECT_FALSE(SplitsAPair(piece.First)) << "piece starts at " << piece.First;
        EXPECT_FALSE(SplitsAPair(piece.End)) << "piece ends at " << piece.End;
        line_ = text_.mid(piece.First, piece.End - piece.First);
        if (piece.ComposedAt >= 0) {
            line_.insert(piece.ComposedAt, composed_);
        }
        laidOut_ = piece;
    }
    // Adds up the room taken before a place in the line, composed text included. A place past the
    // end gives the whole line's width.
    qreal XOf(qsizetype place) const override {
        qreal x = 0;
        for (qsizetype i = 0; i < place && i < line_.size(); ++i) {
            x += line_[i].isLowSurrogate() ? 0 : kCharacter;
        }
        return x;
    }
    // Steps on while the next caret place is at most half a character right of x, so a tie goes
    // right: among plain characters 14 gives place 1, since 20 is beyond 19, and 15 gives place 2.
    // An x left of the line gives 0.
    qsizetype PlaceNearest(qreal x) const override {
        qsizetype place = 0;
        while (place < line_.size() && XOf(NextCaretPlace(place)) <= x + kCharacter / 2) {
            place = NextCaretPlace(place);
        }
        return place;
    }
    qsizetype NextCaretPlace(qsizetype place) const override {
        if (place >= line_.size()) {
            return place;
        }
        return place + (line_[place].isHighSurrogate() ? 2 : 1);
    }

    const TextWindow& LaidOut() const { return laidOut_; }

private:
    // Neither end of the text can split a pair, and leaving both out also keeps the index inside
    // the string.
    bool SplitsAPair(qsizetype position) const {
        return position > 0 && position < text_.size() && text_[position].isLowSurrogate();
    }

    // Held by reference, so the text has to outlive the layout; the cases point to constants of
    // this file.
    const QString& text_;
    QString composed_;
    QString line_;
    // No real piece equals this, so the test also fails if ChooseWindow never lays anything out.
    TextWindow laidOut_{-1, -1, -1};
};

const QString kThousand(1000, QChar(u'ш'));
const QString kSixty(60, QChar(u'a'));
const QString kFortyFive(45, QChar(u'a'));
const QString kEight(8, QChar(u'a'));
// Emoji of two code units each, after one unit and after two: the pairs
// start at odd positions, then at even ones.
const QString kEmoji = QString::fromUcs4(U"\U0001F600").repeated(150);
// The pairs start at 1 to 299, then at 302 to 600. At a width of 64 a piece of 256 units from 0
// would end inside the pair at 255, so 257 is expected. With the cursor at 402, six emoji of 10
// pixels fit into 63, which puts the start 12 units back, at 390.
const QString kPairs = QStringLiteral("a") + kEmoji + QStringLiteral("b") + kEmoji;

struct WindowCase {
    const char* Name;
    const QString* Text;
    // ComposedWidth has to be ComposedLength times kCharacter, as the fake does not work it out.
    // Composed text takes room from the text before the cursor: 30 of 100 pixels leave 7
    // characters, so a cursor at 30 starts the piece at 23.
    WindowRequest Request;
    // A cursor at 50 with a width of 101 starts the piece ten characters back, at 40, and 404 more
    // end it at 444. At a width of 100 only nine whole characters fit into 99 pixels, hence 41 and
    // 441.
    TextWindow Expected;
};

class LongTextWindow : public testing::TestWithParam<WindowCase> {};

TEST_P(LongTextWindow, ShowsTheCursorScrollingLittle) {
    const WindowCase& c = GetParam();
    FakeLayout layout(*c.Text, c.Request.ComposedLength);
    const TextWindow window = forms::ChooseWindow(*c.Text, c.Request, layout);
    EXPECT_EQ(window, c.Expected);
    // The field draws what the layout holds.
    EXPECT_EQ(layout.LaidOut(), window);
}

// A width of 101 leaves 100 pixels, 10 characters, for the text before the
// cursor's own pixel; pieces run 404 characters at that width.
INSTANTIATE_TEST_SUITE_P(
    Table, LongTextWindow,
    testing::Values(
        WindowCase{"short_text_from_its_start", &kEight, {.Cursor = 3, .Width = 101}, {0, 8, -1}},
        WindowCase{"cursor_inside_keeps_the_piece",
                   &kThousand,
                   {.Cursor = 45, .PreviousFirst = 40, .Width = 101},
                   {40, 444, -1}},
        WindowCase{"cursor_past_the_right_edge_scrolls_it_to_the_edge",
                   &kThousand,
                   {.Cursor = 50, .Width = 101},
                   {40, 444, -1}},
        WindowCase{"cursors_own_pixel_stays_inside",
                   &kThousand,
                   {.Cursor = 50, .Width = 100},
                   {41, 441, -1}},
        WindowCase{"cursor_far_past_the_piece",
                   &kThousand,
                   {.Cursor = 900, .PreviousFirst = 10, .Width = 101},
                   {890, 1000, -1}},
        WindowCase{"cursor_left_of_the_piece_starts_it",
                   &kThousand,
                   {.Cursor = 10, .PreviousFirst = 40, .Width = 101},
                   {10, 414, -1}},
        WindowCase{"cursor_beyond_the_text_stands_at_its_end",
                   &kEight,
                   {.Cursor = 99, .Width = 101},
                   {0, 8, -1}},
        WindowCase{"wide_field_takes_a_longer_piece",
                   &kThousand,
                   {.Cursor = 0, .Width = 200},
                   {0, 800, -1}},
        WindowCase{"text_still_filling_the_field_stays",
                   &kSixty,
                   {.Cursor = 45, .PreviousFirst = 40, .Width = 101},
                   {40, 60, -1}},
        WindowCase{"text_shortened_at_its_end_fills_the_field_again",
                   &kFortyFive,
                   {.Cursor = 45, .PreviousFirst = 40, .Width = 101},
                   {35, 45, -1}},
        WindowCase{"text_shortened_to_fit_shows_from_its_start",
                   &kEight,
                   {.Cursor = 8, .PreviousFirst = 40, .Width = 101},
                   {0, 8, -1}},
        WindowCase{"composed_text_kept_inside",
                   &kThousand,
                   {.Cursor = 30, .Width = 101, .ComposedLength = 3, .ComposedWidth = 30},
                   {23, 427, 7}},
        WindowCase{"composed_text_at_the_pieces_start",
                   &kThousand,
                   {.Cursor = 10,
                    .PreviousFirst = 40,
                    .Width = 101,
                    .ComposedLength = 3,
                    .ComposedWidth = 30},
                   {10, 414, 0}},
        WindowCase{"piece_ends_after_a_whole_surrogate_pair",
                   &kPairs,
                   {.Cursor = 0, .Width = 64},
                   {0, 257, -1}},
        WindowCase{"piece_starts_before_a_whole_surrogate_pair",
                   &kPairs,
                   {.Cursor = 402, .Width = 64},
                   {390, 602, -1}}),
    test_support::RowName());

}  // namespace
