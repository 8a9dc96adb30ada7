#include "editing/long_text_window.h"

#include <algorithm>
#include <limits>

namespace forms {

namespace {

// More characters than a field's width holds, even in narrow glyphs.
qsizetype SpanFor(int width) {
    return std::max<qsizetype>(256, 4 * qsizetype{width});
}

// Pieces neither start nor end between the halves of a surrogate pair.
qsizetype CharacterStart(QStringView text, qsizetype position) {
    if (position > 0 && position < text.size() && text[position].isLowSurrogate() &&
        text[position - 1].isHighSurrogate()) {
        return position - 1;
    }
    return position;
}

// The end of a piece that would end at `position`.
qsizetype CharacterEnd(QStringView text, qsizetype position) {
    if (position > 0 && position < text.size() && text[position - 1].isHighSurrogate()) {
        return position + 1;
    }
    return position;
}

// The first position from which the text up to `end` fits in `room` pixels.
qsizetype FirstFitting(QStringView text, qsizetype end, qreal room, qsizetype span,
                       PieceLayout& layout) {
    const qsizetype start = CharacterStart(text, std::max<qsizetype>(0, end - span));
    layout.LayOut({start, end, -1});
    const qreal excess = layout.XOf(end - start) - room;
    if (excess <= 0) {
        return start;
    }
    qsizetype place = layout.PlaceNearest(excess);
    if (layout.XOf(place) < excess) {
        place = layout.NextCaretPlace(place);
    }
    return start + place;
}

}  // namespace

TextWindow ChooseWindow(QStringView text, const WindowRequest& request, PieceLayout& layout) {
    const qsizetype span = SpanFor(request.Width);
    // The cursor's own pixel stays inside, and so does what is being composed.
    const qreal room = request.Width - 1 - request.ComposedWidth;
    const qsizetype cursor = std::clamp<qsizetype>(request.Cursor, 0, text.size());
    const auto layOutFrom = [&](qsizetype first) {
        const qsizetype end = CharacterEnd(text, std::min(text.size(), first + span));
        const bool holdsComposed = request.ComposedLength > 0 && cursor >= first && cursor <= end;
        const TextWindow piece{first, end, holdsComposed ? cursor - first : -1};
        layout.LayOut(piece);
        return piece;
    };
    const auto lengthOf = [&](const TextWindow& piece) {
        return piece.End - piece.First + (piece.ComposedAt >= 0 ? request.ComposedLength : 0);
    };
    // Past the piece's end, a place is too far right for any width.
    const auto xOf = [&](const TextWindow& piece, qsizetype place) {
        return place > lengthOf(piece) ? std::numeric_limits<qreal>::infinity() : layout.XOf(place);
    };

    const TextWindow piece = layOutFrom(std::min(request.PreviousFirst, cursor));
    if (xOf(piece, cursor - piece.First) > room) {
        return layOutFrom(FirstFitting(text, cursor, room, span, layout));
    }
    if (piece.First > 0 && piece.End == text.size() &&
        xOf(piece, lengthOf(piece)) < request.Width - 1) {
        return layOutFrom(FirstFitting(text, text.size(), room, span, layout));
    }
    return piece;
}

}  // namespace forms
