#pragma once
// Which piece of a very long one-line text a field shows. The choice goes by
// widths that the field's own text layout measures, but is made here apart
// from that layout and its painting, so it can be checked on its own.

#include <QStringView>

namespace forms {

// The piece [First, End) of the text, and the place in it where what an input
// method composes at the cursor stands; -1 when the piece does not hold it.
struct TextWindow {
    qsizetype First = 0;
    qsizetype End = 0;
    qsizetype ComposedAt = -1;

    bool operator==(const TextWindow&) const = default;
};

// Lays out pieces of the text as the field draws them, and measures them.
// Places count from the laid-out line's start, what is composed included.
class PieceLayout {
public:
    virtual ~PieceLayout() = default;
    // Lays out `piece` as one line, with what is composed at its ComposedAt.
    virtual void LayOut(TextWindow piece) = 0;
    // Pixels from the laid-out line's left end to its `place`.
    virtual qreal XOf(qsizetype place) const = 0;
    // The laid-out line's place nearest to `x` pixels.
    virtual qsizetype PlaceNearest(qreal x) const = 0;
    // The next place after `place` where the caret may stand.
    virtual qsizetype NextCaretPlace(qsizetype place) const = 0;
};

// What the choice goes by besides the text.
struct WindowRequest {
    qsizetype Cursor = 0;
    qsizetype PreviousFirst = 0;  // where the piece shown before began
    int Width = 0;                // of the field's text area, in pixels
    qsizetype ComposedLength = 0;
    qreal ComposedWidth = 0;  // in pixels
};

// The piece that shows the cursor, and what is composed there, within the
// width, scrolling as little as possible from the piece shown before; a text
// shortened at its end still fills the field up to its right edge. Measures
// with `layout`, which is left holding the chosen piece laid out.
TextWindow ChooseWindow(QStringView text, const WindowRequest& request, PieceLayout& layout);

}  // namespace forms
