/*
 * Shows the part of a long line around the cursor. Show hands ChooseWindow a MeasuredPieces, which
 * lays candidates out in layout_ itself, and does no layout of its own afterwards; first_ goes
 * back in at the next Show as the previous piece's start. The other methods translate between text
 * positions, places in the piece, which count composed text too, and pixels. Until the first Show
 * the layout has no line, so each method that reads the line checks for that first.
 */
#include "widgets/long_line_view.h"

#include "editing/long_text_window.h"

#include <QFontMetricsF>
#include <QPalette>
#include <QTextOption>
#include <algorithm>
#include <limits>

namespace forms {

namespace {

// Lays out text[from, to) as one line, control characters shown as blanks
// the way a field shows them, `preedit` composed at `preeditIn` of the piece,
// laid out apart as Qt's field lays it out.
void LayOut(QTextLayout& layout, const QString& text, qsizetype from, qsizetype to,
            const QFont& font, const QString& preedit = {}, qsizetype preeditIn = -1,
            QList<QTextLayout::FormatRange> preeditFormats = {}) {
    // A copy, so the field's text stays as it is. Each replacement is one for one, which keeps
    // every position valid; tabs stay tabs.
    QString piece = text.mid(from, to - from);
    for (QChar& character : piece) {
        if ((character.unicode() < 0x20 && character.unicode() != 0x09) ||
            character == QChar::LineSeparator || character == QChar::ParagraphSeparator ||
            character == QChar::ObjectReplacementCharacter) {
            character = QChar(0x20);
        }
    }
    layout.setText(piece);
    // The same layout is used again and again, so an empty `preedit` has to clear what an earlier
    // call composed.
    layout.setPreeditArea(static_cast<int>(preeditIn), preedit);
    for (QTextLayout::FormatRange& format : preeditFormats) {
        // The formats count from the start of the composed text, the layout's from the start of
        // the piece: with `preeditIn` 40, a format at 2 moves to 42. The list is this call's own
        // copy.
        format.start += static_cast<int>(preeditIn);
    }
    layout.setFormats(preeditIn >= 0 ? preeditFormats : QList<QTextLayout::FormatRange>());
    layout.setFont(font);
    QTextOption option;
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
}

// The view's text layout, as the choice of its piece measures it.
class MeasuredPieces final : public PieceLayout {
public:
    // Keeps references only, so it must not outlive the arguments; Show uses it as a local.
    MeasuredPieces(QTextLayout& layout, const QString& text, const QFont& font,
                   const QString& preedit, const QList<QTextLayout::FormatRange>& preeditFormats)
        : layout_(layout),
          text_(text),
          font_(font),
          preedit_(preedit),
          preeditFormats_(preeditFormats) {}

    void LayOut(TextWindow piece) override {
        if (piece.ComposedAt >= 0) {
            // Qualified because the method's own name hides the free function.
            forms::LayOut(layout_, text_, piece.First, piece.End, font_, preedit_, piece.ComposedAt,
                          preeditFormats_);
        } else {
            forms::LayOut(layout_, text_, piece.First, piece.End, font_);
        }
    }
    qreal XOf(qsizetype place) const override {
        return layout_.lineAt(0).cursorToX(static_cast<int>(place));
    }
    qsizetype PlaceNearest(qreal x) const override { return layout_.lineAt(0).xToCursor(x); }
    qsizetype NextCaretPlace(qsizetype place) const override {
        return layout_.nextCursorPosition(static_cast<int>(place));
    }

private:
    QTextLayout& layout_;
    const QString& text_;
    const QFont& font_;
    const QString& preedit_;
    const QList<QTextLayout::FormatRange>& preeditFormats_;
};

}  // namespace

void LongLineView::Show(const QString& text, qsizetype cursor, const Composition& composing,
                        int width, const QFont& font) {
    // The members are set before `pieces` is built, since it refers to them. The cursors are
    // clamped because a caller's may lie past the end: 5000 in a text of 4800 becomes 4800.
    preedit_ = composing.Text;
    preeditFormats_ = composing.Formats;
    preeditCursor_ = std::clamp<qsizetype>(composing.Cursor, 0, preedit_.size());
    cursorShown_ = composing.CursorShown;
    cursor_ = std::clamp<qsizetype>(cursor, 0, text.size());
    MeasuredPieces pieces(layout_, text, font, preedit_, preeditFormats_);
    const TextWindow window =
        ChooseWindow(text,
                     {.Cursor = cursor_,
                      .PreviousFirst = first_,
                      .Width = width,
                      .ComposedLength = preedit_.size(),
                      .ComposedWidth = QFontMetricsF(font).horizontalAdvance(preedit_)},
                     pieces);
    first_ = window.First;
    preeditIn_ = window.ComposedAt;
}

qsizetype LongLineView::InPiece(qsizetype position) const {
    const qsizetype inPiece = position - first_;
    // Places after the composed text are shifted by its length. With first_ 1000 and three
    // characters composed at 40, position 1040 stays at 40 and 1041 becomes 44.
    return preeditIn_ >= 0 && inPiece > preeditIn_ ? inPiece + preedit_.size() : inPiece;
}

qsizetype LongLineView::InText(qsizetype inPiece) const {
    if (preeditIn_ >= 0 && inPiece > preeditIn_) {
        // Undoes InPiece: 44 gives 1041 again. Places inside the composed text are not in the
        // field's text yet, so 42 and 43 both give 1040, where it would be inserted.
        inPiece = std::max(preeditIn_, inPiece - preedit_.size());
    }
    return first_ + inPiece;
}

qsizetype LongLineView::PieceLength() const {
    // QTextLayout::text() leaves out the preedit, so its length is added.
    return layout_.text().size() + (preeditIn_ >= 0 ? preedit_.size() : 0);
}

qreal LongLineView::XOf(qsizetype inPiece) const {
    // The place right after the last character still counts, as the caret may stand there.
    if (inPiece > PieceLength()) {
        return std::numeric_limits<qreal>::infinity();
    }
    return layout_.lineAt(0).cursorToX(static_cast<int>(inPiece));
}

qreal LongLineView::XAt(qsizetype position) const {
    // A position before the piece would give a negative place, which XOf does not test for.
    if (position < first_ || layout_.lineCount() == 0) {
        return std::numeric_limits<qreal>::infinity();
    }
    return XOf(InPiece(position));
}

qsizetype LongLineView::PositionAt(qreal x) const {
    if (layout_.lineCount() == 0) {
        return first_;
    }
    return InText(layout_.lineAt(0).xToCursor(x));
}

int LongLineView::Ascent() const {
    return layout_.lineCount() == 0 ? 0 : qRound(layout_.lineAt(0).ascent());
}

qreal LongLineView::Height() const {
    return layout_.lineCount() == 0 ? 0 : layout_.lineAt(0).height();
}

void LongLineView::Draw(QPainter& painter, QPointF origin, qsizetype selectionStart,
                        qsizetype selectionEnd, const QPalette& palette) const {
    const qsizetype length = PieceLength();
    // Clamping cuts the selection to the piece. With first_ 1000, a selection of 200 to 900
    // becomes 0 to 0 and highlights nothing; one that goes on past the cursor also covers the
    // composed text.
    const qsizetype from = std::clamp<qsizetype>(InPiece(selectionStart), 0, length);
    const qsizetype to = std::clamp<qsizetype>(InPiece(selectionEnd), 0, length);
    QList<QTextLayout::FormatRange> selections;
    if (from < to) {
        QTextLayout::FormatRange selection;
        selection.start = static_cast<int>(from);
        selection.length = static_cast<int>(to - from);
        selection.format.setBackground(palette.brush(QPalette::Highlight));
        selection.format.setForeground(palette.brush(QPalette::HighlightedText));
        selections.append(selection);
    }
    // The composed text's underline comes from the formats set on the layout, not from the
    // selections.
    layout_.draw(&painter, origin, selections);
}

qsizetype LongLineView::CursorInPiece() const {
    // InPiece would put the cursor before the composed text, so the cursor's place within that is
    // added here: cursor_ 1040, first_ 1000 and preeditCursor_ 2 give 42. Negative when the cursor
    // lies before the piece.
    return cursor_ - first_ + (preeditIn_ >= 0 ? preeditCursor_ : 0);
}

qreal LongLineView::CursorX() const {
    const qsizetype position = CursorInPiece();
    if (position < 0 || layout_.lineCount() == 0) {
        return std::numeric_limits<qreal>::infinity();
    }
    return XOf(position);
}

void LongLineView::DrawCursor(QPainter& painter, QPointF origin, int width) const {
    const qsizetype position = CursorInPiece();
    // The place is tested because the cursor may lie outside the piece on either side; before the
    // first Show both it and the length are 0, and the empty layout is asked to draw.
    if (cursorShown_ && position >= 0 && position <= PieceLength()) {
        layout_.drawCursor(&painter, origin, static_cast<int>(position), width);
    }
}

}  // namespace forms
