#pragma once
#include <QString>
#include <QTextLayout>
#include <utility>

class QFont;
class QPainter;
class QPalette;

namespace forms {

// What an input method is composing at the cursor, with the looks it asks for.
struct Composition {
    QString Text;
    QList<QTextLayout::FormatRange> Formats;  // from the composed text's start
    qsizetype Cursor = 0;                     // where the cursor stands in it
    bool CursorShown = true;
};

// The piece of a very long one-line text that a field shows, laid out on its
// own. Qt shapes a field's whole line on every repaint, which takes seconds
// for a million characters of mixed scripts; a piece is a few hundred.
class LongLineView {
public:
    // Lays out the piece that shows `cursor`, and what is `composing` there
    // by an input method, within `width` pixels, as ChooseWindow picks it.
    void Show(const QString& text, qsizetype cursor, const Composition& composing, int width,
              const QFont& font);

    // The text position nearest to `x` pixels from the shown piece's left end.
    qsizetype PositionAt(qreal x) const;
    // Where the text's `position` stands in pixels from the piece's left end;
    // infinite outside the piece.
    qreal XAt(qsizetype position) const;
    // The piece's ascent, rounded as a field rounds it for its baseline.
    int Ascent() const;
    // The height of the piece's line.
    qreal Height() const;
    // Draws the piece with its top left at `origin`, the part of
    // [selectionStart, selectionEnd) in it highlighted, the composed text
    // underlined.
    void Draw(QPainter& painter, QPointF origin, qsizetype selectionStart, qsizetype selectionEnd,
              const QPalette& palette) const;
    // Where the cursor stands, in what is composed when anything is, in pixels
    // from the piece's left end; infinite outside the piece.
    qreal CursorX() const;
    // Draws the cursor when it is within the piece and the input method shows it.
    void DrawCursor(QPainter& painter, QPointF origin, int width) const;

private:
    // Where the text's `position` stands in the laid-out piece.
    qsizetype InPiece(qsizetype position) const;
    // Where the piece's place `inPiece` stands in the text.
    qsizetype InText(qsizetype inPiece) const;
    // The piece's length with what is composed in it.
    qsizetype PieceLength() const;
    // Where the cursor stands in the laid-out piece.
    qsizetype CursorInPiece() const;
    // Where the piece's place stands in pixels; infinite past its end.
    qreal XOf(qsizetype inPiece) const;

    qsizetype first_ = 0;  // text position of the piece's first character
    qsizetype cursor_ = 0;
    QString preedit_;  // laid out at the cursor, when the piece holds it
    QList<QTextLayout::FormatRange> preeditFormats_;
    qsizetype preeditCursor_ = 0;
    bool cursorShown_ = true;
    qsizetype preeditIn_ = -1;  // where it stands in the piece; -1 outside
    QTextLayout layout_;
};

}  // namespace forms
