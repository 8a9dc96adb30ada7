/*
 * Shows a window onto a very long line by laying out only a short piece of it. Show picks the
 * piece and must run before drawing or hit testing; first_ survives between calls, which is what
 * keeps the scrolling small. The other methods convert between positions in the text and positions
 * in the piece by adding or subtracting first_. WordAt stands apart and uses no stored state.
 */
#include "long_line_view.h"

#include <QPalette>
#include <QTextOption>
#include <algorithm>
#include <limits>

namespace forms {

namespace {

// More characters than a field's width holds, even in narrow glyphs.
qsizetype SpanFor(int width) {
    // A width of 100 gives 400 characters; widths up to 64 get the minimum of 256.
    return std::max<qsizetype>(256, 4 * qsizetype{width});
}

// Pieces neither start nor end between the halves of a surrogate pair.
qsizetype CharacterStart(const QString& text, qsizetype position) {
    // For a pair at 5 and 6, a start at 6 moves back to 5, while CharacterEnd moves an end at 6 on
    // to 7.
    if (position > 0 && position < text.size() && text[position].isLowSurrogate() &&
        text[position - 1].isHighSurrogate()) {
        return position - 1;
    }
    return position;
}

// The end of a piece that would end at `position`.
qsizetype CharacterEnd(const QString& text, qsizetype position) {
    if (position > 0 && position < text.size() && text[position - 1].isHighSurrogate()) {
        return position + 1;
    }
    return position;
}

// Lays out text[from, to) as one line, control characters shown as blanks
// the way a field shows them.
void LayOut(QTextLayout& layout, const QString& text, qsizetype from, qsizetype to,
            const QFont& font) {
    QString piece = text.mid(from, to - from);
    // Each character is replaced by exactly one other, so positions in the piece still match the
    // text. Tabs stay.
    for (QChar& character : piece) {
        if ((character.unicode() < 0x20 && character.unicode() != 0x09) ||
            character == QChar::LineSeparator || character == QChar::ParagraphSeparator ||
            character == QChar::ObjectReplacementCharacter) {
            character = QChar(0x20);
        }
    }
    layout.setText(piece);
    layout.setFont(font);
    QTextOption option;
    // Without this flag trailing blanks would not count in the line's width, and a cursor behind
    // them would be misplaced.
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    layout.beginLayout();
    // No width is set, so the one line takes the whole piece.
    layout.createLine();
    layout.endLayout();
}

// The first position from which the text up to `end` fits in `room` pixels.
qsizetype FirstFitting(const QString& text, qsizetype end, qreal room, qsizetype span,
                       const QFont& font) {
    const qsizetype start = CharacterStart(text, std::max<qsizetype>(0, end - span));
    QTextLayout layout;
    LayOut(layout, text, start, end, font);
    const QTextLine line = layout.lineAt(0);
    // The part that must go off the left side. If 400 characters measure 2500 pixels and the room
    // is 99, the excess is 2401, and the result is the first cursor position at or after that x.
    const qreal excess = line.cursorToX(static_cast<int>(end - start)) - room;
    if (excess <= 0) {
        return start;
    }
    int position = line.xToCursor(excess);
    // xToCursor gives the nearest position, which may lie before the excess; the rest would then
    // be too wide, so it goes one character further.
    if (line.cursorToX(position) < excess) {
        position = layout.nextCursorPosition(position);
    }
    return start + position;
}

}  // namespace

// Tries the old first_ and moves it in three cases: the cursor lies before it, the cursor lies
// beyond the right edge, or the text ends short of that edge although more is hidden on the left.
void LongLineView::Show(const QString& text, qsizetype cursor, int width, const QFont& font) {
    const qsizetype span = SpanFor(width);
    const qreal room = width - 1;  // the cursor's own pixel stays inside
    cursor = std::clamp<qsizetype>(cursor, 0, text.size());
    // This also brings first_ back inside a text that has become shorter, since the cursor was
    // just clamped to it.
    first_ = std::min(first_, cursor);
    LayOutFrom(text, span, font);
    // A cursor past the piece has an infinite x, so it takes this branch as well and ends up at
    // the right edge.
    if (XOf(cursor) > room) {
        first_ = FirstFitting(text, cursor, room, span, font);
        LayOutFrom(text, span, font);
    } else if (first_ > 0 && first_ + layout_.text().size() == text.size() &&
               XOf(text.size()) < room) {
        // A text shortened at its end still fills the field up to its right edge.
        first_ = FirstFitting(text, text.size(), room, span, font);
        LayOutFrom(text, span, font);
    }
}

void LongLineView::LayOutFrom(const QString& text, qsizetype span, const QFont& font) {
    LayOut(layout_, text, first_, CharacterEnd(text, std::min(text.size(), first_ + span)), font);
}

// Expects a position not before first_; Show makes sure of that.
qreal LongLineView::XOf(qsizetype position) const {
    const qsizetype inPiece = position - first_;
    if (inPiece > layout_.text().size()) {
        return std::numeric_limits<qreal>::infinity();
    }
    return layout_.lineAt(0).cursorToX(static_cast<int>(inPiece));
}

qsizetype LongLineView::PositionAt(qreal x) const {
    // Before the first Show there is no line to ask.
    if (layout_.lineCount() == 0) {
        return first_;
    }
    return first_ + layout_.lineAt(0).xToCursor(x);
}

int LongLineView::Ascent() const {
    return layout_.lineCount() == 0 ? 0 : qRound(layout_.lineAt(0).ascent());
}

void LongLineView::Draw(QPainter& painter, QPointF origin, qsizetype selectionStart,
                        qsizetype selectionEnd, const QPalette& palette) const {
    const qsizetype length = layout_.text().size();
    // With first_ at 1000 and a piece of 400, the selection [900, 1100) becomes [0, 100). One
    // wholly outside shrinks to nothing and is not drawn.
    const qsizetype from = std::clamp<qsizetype>(selectionStart - first_, 0, length);
    const qsizetype to = std::clamp<qsizetype>(selectionEnd - first_, 0, length);
    QList<QTextLayout::FormatRange> selections;
    if (from < to) {
        QTextLayout::FormatRange selection;
        selection.start = static_cast<int>(from);
        selection.length = static_cast<int>(to - from);
        selection.format.setBackground(palette.brush(QPalette::Highlight));
        selection.format.setForeground(palette.brush(QPalette::HighlightedText));
        selections.append(selection);
    }
    layout_.draw(&painter, origin, selections);
}

void LongLineView::DrawCursor(QPainter& painter, QPointF origin, qsizetype cursor,
                              int width) const {
    const qsizetype position = cursor - first_;
    if (position >= 0 && position <= layout_.text().size()) {
        layout_.drawCursor(&painter, origin, static_cast<int>(position), width);
    }
}

std::pair<qsizetype, qsizetype> LongLineView::WordAt(const QString& text, qsizetype position) {
    constexpr qsizetype kReach = 1000;
    position = std::clamp<qsizetype>(position, 0, text.size());
    const qsizetype from = CharacterStart(text, std::max<qsizetype>(0, position - kReach));
    const qsizetype to = CharacterEnd(text, std::min(text.size(), position + kReach));
    const QString piece = text.mid(from, to - from);
    const QTextLayout layout(piece);
    const int at = static_cast<int>(position - from);
    // Stepping one past the click makes a click on a word's first letter find that word and not
    // the one before. In "ab cd", position 3 looks back from 4, finds 3, and the word ends at 5.
    const int start = layout.previousCursorPosition(
        std::min(at + 1, static_cast<int>(piece.size())), QTextLayout::SkipWords);
    int end = layout.nextCursorPosition(start, QTextLayout::SkipWords);
    // Blanks after the word stay unselected.
    while (end > at && piece[end - 1].isSpace()) {
        --end;
    }
    return {from + start, from + end};
}

}  // namespace forms
