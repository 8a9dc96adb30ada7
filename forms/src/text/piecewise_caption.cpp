#include "text/piecewise_caption.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <algorithm>

#include "text/long_text.h"

namespace forms {
namespace {

constexpr qsizetype kPieceLength = 1024;
// A text of a million different letter pairs (random ideographs, say) would
// take seconds to measure pair by pair; pairs past this many count unkerned.
constexpr qsizetype kMostKernedPairs = 1 << 16;

// Pieces end neither inside a surrogate pair nor before a combining mark.
qsizetype PieceEnd(const QString& text, qsizetype end) {
    // With a low surrogate at 1024 and a combining mark at 1025, an end of 1024 moves to 1026. The
    // text's own end always stops it.
    while (end < text.size() && (text[end].isLowSurrogate() || text[end].isMark())) {
        ++end;
    }
    return end;
}

}  // namespace

void PiecewiseCaption::Set(const QString& text, const QFont& font) {
    starts_.clear();
    lefts_.clear();
    text_ = text;
    font_ = font;
    if (text.size() < kLongText) {
        text_.clear();
        return;
    }
    // Shaping ten million characters takes seconds; the characters' own
    // advances and the kerning of each pair, each measured once, add up to
    // the shaped width, so that each piece, shaped alone, meets the next.
    const QFontMetricsF metrics(font);
    QHash<char32_t, qreal> advances;
    QHash<quint64, qreal> kernings;
    const auto codeAt = [&](qsizetype at, qsizetype length) -> char32_t {
        return length == 2 ? QChar::surrogateToUcs4(text[at], text[at + 1]) : text[at].unicode();
    };
    const auto advanceOf = [&](qsizetype at, qsizetype length) {
        const char32_t code = codeAt(at, length);
        auto known = advances.constFind(code);
        if (known == advances.constEnd()) {
            const qreal advance =
                text[at].isMark() ? 0 : metrics.horizontalAdvance(text.mid(at, length));
            known = advances.insert(code, advance);
        }
        return *known;
    };
    const auto kerningOf = [&](qsizetype before, qsizetype at, qsizetype length) {
        if (text[before].isMark() || text[at].isMark()) {
            return qreal{0};
        }
        const qsizetype beforeLength = at - before;
        const quint64 pair = quint64{codeAt(before, beforeLength)} << 32 | codeAt(at, length);
        auto known = kernings.constFind(pair);
        if (known == kernings.constEnd()) {
            if (kernings.size() >= kMostKernedPairs) {
                return qreal{0};
            }
            known = kernings.insert(
                pair, metrics.horizontalAdvance(text.mid(before, beforeLength + length)) -
                          advanceOf(before, beforeLength) - advanceOf(at, length));
        }
        return *known;
    };
    qreal left = 0;
    qsizetype previous = -1;  // where the character before began
    for (qsizetype start = 0; start < text.size();) {
        const qsizetype end = PieceEnd(text, std::min(text.size(), start + kPieceLength));
        starts_.push_back(start);
        lefts_.push_back(left);
        for (qsizetype at = start; at < end;) {
            const qsizetype length =
                text[at].isHighSurrogate() && at + 1 < end && text[at + 1].isLowSurrogate() ? 2 : 1;
            // Across a piece's edge too: it moves the next piece as it would the letter.
            if (previous >= 0) {
                left += kerningOf(previous, at, length);
            }
            left += advanceOf(at, length);
            previous = at;
            at += length;
        }
        start = end;
    }
    starts_.push_back(text.size());
    lefts_.push_back(left);
}

void PiecewiseCaption::Draw(QPainter& painter, qreal baseline, qreal left, qreal right) const {
    if (!InUse()) {
        return;
    }
    painter.setFont(font_);
    // The piece holding `left`, and on to the one holding `right`.
    auto piece = std::upper_bound(lefts_.begin(), lefts_.end() - 1, left);
    // The search finds the first piece that begins right of `left`; the one before it holds
    // `left`. With pieces at 0, 7000 and 14000, a `left` of 7500 finds index 2 and starts at 1. A
    // negative `left` starts at 0, and one past the caption at the last piece, as the closing
    // entry is not searched.
    std::size_t index =
        static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, piece - lefts_.begin() - 1));
    for (; index + 1 < starts_.size() && lefts_[index] < right; ++index) {
        painter.drawText(QPointF(lefts_[index], baseline),
                         text_.mid(starts_[index], starts_[index + 1] - starts_[index]));
    }
}

}  // namespace forms
