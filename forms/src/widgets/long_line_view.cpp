#include "widgets/long_line_view.h"

#include <QFontMetricsF>
#include <QPalette>
#include <QTextOption>
#include <algorithm>
#include <limits>

namespace forms {

namespace {

// More characters than a field's width holds, even in narrow glyphs.
qsizetype SpanFor(int width) {
    return std::max<qsizetype>(256, 4 * qsizetype{width});
}

// Pieces neither start nor end between the halves of a surrogate pair.
qsizetype CharacterStart(const QString& text, qsizetype position) {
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
// the way a field shows them, `preedit` composed at `preeditIn` of the piece,
// laid out apart as Qt's field lays it out.
void LayOut(QTextLayout& layout, const QString& text, qsizetype from, qsizetype to,
            const QFont& font, const QString& preedit = {}, qsizetype preeditIn = -1,
            QList<QTextLayout::FormatRange> preeditFormats = {}) {
    QString piece = text.mid(from, to - from);
    for (QChar& character : piece) {
        if ((character.unicode() < 0x20 && character.unicode() != 0x09) ||
            character == QChar::LineSeparator || character == QChar::ParagraphSeparator ||
            character == QChar::ObjectReplacementCharacter) {
            character = QChar(0x20);
        }
    }
    layout.setText(piece);
    layout.setPreeditArea(static_cast<int>(preeditIn), preedit);
    for (QTextLayout::FormatRange& format : preeditFormats) {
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

// The first position from which the text up to `end` fits in `room` pixels.
qsizetype FirstFitting(const QString& text, qsizetype end, qreal room, qsizetype span,
                       const QFont& font) {
    const qsizetype start = CharacterStart(text, std::max<qsizetype>(0, end - span));
    QTextLayout layout;
    LayOut(layout, text, start, end, font);
    const QTextLine line = layout.lineAt(0);
    const qreal excess = line.cursorToX(static_cast<int>(end - start)) - room;
    if (excess <= 0) {
        return start;
    }
    int position = line.xToCursor(excess);
    if (line.cursorToX(position) < excess) {
        position = layout.nextCursorPosition(position);
    }
    return start + position;
}

}  // namespace

void LongLineView::Show(const QString& text, qsizetype cursor, const Composition& composing,
                        int width, const QFont& font) {
    const QString& preedit = composing.Text;
    preeditFormats_ = composing.Formats;
    preeditCursor_ = std::clamp<qsizetype>(composing.Cursor, 0, preedit.size());
    cursorShown_ = composing.CursorShown;
    const qsizetype span = SpanFor(width);
    // The cursor's own pixel stays inside, and so does what is being composed.
    const qreal room = width - 1 - QFontMetricsF(font).horizontalAdvance(preedit);
    cursor_ = std::clamp<qsizetype>(cursor, 0, text.size());
    preedit_ = preedit;
    first_ = std::min(first_, cursor_);
    LayOutFrom(text, span, font);
    if (XOf(InPiece(cursor_)) > room) {
        first_ = FirstFitting(text, cursor_, room, span, font);
        LayOutFrom(text, span, font);
    } else if (first_ > 0 && InText(PieceLength()) == text.size() &&
               XOf(PieceLength()) < width - 1) {
        // A text shortened at its end still fills the field up to its right edge.
        first_ = FirstFitting(text, text.size(), room, span, font);
        LayOutFrom(text, span, font);
    }
}

void LongLineView::LayOutFrom(const QString& text, qsizetype span, const QFont& font) {
    const qsizetype end = CharacterEnd(text, std::min(text.size(), first_ + span));
    preeditIn_ = !preedit_.isEmpty() && cursor_ >= first_ && cursor_ <= end ? cursor_ - first_ : -1;
    LayOut(layout_, text, first_, end, font, preedit_, preeditIn_, preeditFormats_);
}

qsizetype LongLineView::InPiece(qsizetype position) const {
    const qsizetype inPiece = position - first_;
    return preeditIn_ >= 0 && inPiece > preeditIn_ ? inPiece + preedit_.size() : inPiece;
}

qsizetype LongLineView::InText(qsizetype inPiece) const {
    if (preeditIn_ >= 0 && inPiece > preeditIn_) {
        inPiece = std::max(preeditIn_, inPiece - preedit_.size());
    }
    return first_ + inPiece;
}

qsizetype LongLineView::PieceLength() const {
    return layout_.text().size() + (preeditIn_ >= 0 ? preedit_.size() : 0);
}

qreal LongLineView::XOf(qsizetype inPiece) const {
    if (inPiece > PieceLength()) {
        return std::numeric_limits<qreal>::infinity();
    }
    return layout_.lineAt(0).cursorToX(static_cast<int>(inPiece));
}

qreal LongLineView::XAt(qsizetype position) const {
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
    layout_.draw(&painter, origin, selections);
}

qsizetype LongLineView::CursorInPiece() const {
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
    if (cursorShown_ && position >= 0 && position <= PieceLength()) {
        layout_.drawCursor(&painter, origin, static_cast<int>(position), width);
    }
}

}  // namespace forms
