// What an input method asks of a long field, answered from the layer's own
// cursor. Qt's field, switched to show nothing, would place the candidate
// window at the field's left end and hand over the whole text every time.

#include <QStyle>
#include <algorithm>
#include <cmath>

#include "field/edit_widget.h"
#include "text/long_text.h"

namespace forms {
namespace {

// How much text on either side of the cursor an input method is given as its
// surroundings: all of a short text, and more than a field ever shows.
constexpr qsizetype kSurrounding = kLongText;

struct Stretch {
    qsizetype From;
    qsizetype To;
};

// The surroundings of `cursor`, never cut between the halves of a surrogate pair.
Stretch SurroundingsOf(const QString& text, qsizetype cursor) {
    qsizetype from = std::max<qsizetype>(0, cursor - kSurrounding);
    qsizetype to = std::min(text.size(), cursor + kSurrounding);
    if (from > 0 && text[from].isLowSurrogate()) {
        --from;
    }
    if (to < text.size() && text[to].isLowSurrogate()) {
        ++to;
    }
    return {from, to};
}

QVariant Position(qsizetype position) {
    return QVariant(static_cast<int>(position));
}

}  // namespace

QVariant EditWidget::inputMethodQuery(Qt::InputMethodQuery query) const {
    if (!ShowsLongText()) {
        return QLineEdit::inputMethodQuery(query);
    }
    const QString shown = text();
    const qsizetype cursor = cursorPosition();
    const qsizetype anchor = editing_.Anchor();
    const auto [from, to] = SurroundingsOf(shown, cursor);
    switch (query) {
        case Qt::ImCursorRectangle:
            LayOutLongView();
            return CaretRect(longView_.CursorX());
        case Qt::ImAnchorRectangle: {
            LayOutLongView();
            qreal x = anchor == cursor ? longView_.CursorX() : longView_.XAt(anchor);
            if (!std::isfinite(x)) {
                // Scrolled out of view: at the edge it lies beyond.
                x = anchor < cursor ? -1 : LineRect().width() + 1;
            }
            return CaretRect(x);
        }
        case Qt::ImSurroundingText:
            return shown.mid(from, to - from);
        case Qt::ImCursorPosition:
            return Position(cursor - from);
        // A selection reaching farther is given up to the surroundings' edge.
        case Qt::ImAnchorPosition:
            return Position(std::clamp(anchor, from, to) - from);
        case Qt::ImTextBeforeCursor:
            return shown.mid(from, cursor - from);
        case Qt::ImTextAfterCursor:
            return shown.mid(cursor, to - cursor);
        default:
            return QLineEdit::inputMethodQuery(query);
    }
}

// Qt's field gives a cursor's rectangle 5 pixels wider on the left and 4 on
// the right, a pixel taller than its line, the line's top where its baseline
// stands at the font's ascent.
QRect EditWidget::CaretRect(qreal x) const {
    const QRect line = LineRect();
    const int cursorWidth = style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this);
    const int left = line.x() + (std::isfinite(x) ? qRound(x) : 0) - 5;
    const int top = line.y() - longView_.Ascent() + fontMetrics().ascent();
    return {left, top, cursorWidth + 9, static_cast<int>(longView_.Height() + 1)};
}

}  // namespace forms
