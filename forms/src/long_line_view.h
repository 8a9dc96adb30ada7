#pragma once
#include <QString>
#include <QTextLayout>
#include <utility>

class QFont;
class QPainter;
class QPalette;

namespace forms {

// The piece of a very long one-line text that a field shows, laid out on its
// own. Qt shapes a field's whole line on every repaint, which takes seconds
// for a million characters of mixed scripts; a piece is a few hundred.
class LongLineView {
public:
    // Texts from this length on are shown through a view.
    static constexpr qsizetype kMinLength = 4096;

    // Picks the piece that shows `cursor` within `width` pixels, scrolling as
    // little as possible from the piece shown before, and lays it out.
    void Show(const QString& text, qsizetype cursor, int width, const QFont& font);

    // The text position nearest to `x` pixels from the shown piece's left end.
    qsizetype PositionAt(qreal x) const;
    // The piece's ascent, rounded as a field rounds it for its baseline.
    int Ascent() const;
    // Draws the piece with its top left at `origin`, the part of
    // [selectionStart, selectionEnd) in it highlighted.
    void Draw(QPainter& painter, QPointF origin, qsizetype selectionStart, qsizetype selectionEnd,
              const QPalette& palette) const;
    // Draws the cursor when `cursor` is within the piece.
    void DrawCursor(QPainter& painter, QPointF origin, qsizetype cursor, int width) const;

    // Start and end of what a double click at `position` selects: the word
    // there, found within a thousand characters either side.
    static std::pair<qsizetype, qsizetype> WordAt(const QString& text, qsizetype position);

private:
    // Lays out the piece from first_ on.
    void LayOutFrom(const QString& text, qsizetype span, const QFont& font);
    // Where `position` stands in the piece; infinite past its end.
    qreal XOf(qsizetype position) const;

    qsizetype first_ = 0;  // text position of the piece's first character
    QTextLayout layout_;
};

}  // namespace forms
