/*
 * Finds caret stops, word edges and text direction by walking UTF-16 units directly, without
 * laying anything out. Word moves sort each unit into one of three kinds and run over stretches of
 * the same kind; WordAt is built from one move back and one move forward. Grapheme moves instead
 * copy a small piece around the caret, ask QTextBoundaryFinder about it, and widen the piece when
 * the answer may come from its cut edge. Nothing is kept between calls, and positions are code
 * unit offsets.
 */
#include "editing/text_boundaries.h"

#include <QString>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <array>

namespace forms {
namespace {

// Other has to stay first: value-initialised table entries are zero and so mean Other.
enum class Kind : unsigned char { Other, Blank, Separator };

// The field lays its line out with every control character shown as a
// blank, so that is what its word moves meet.
constexpr std::array<Kind, 128> AsciiKinds() {
    std::array<Kind, 128> kinds{};
    for (std::size_t c = 0; c < 0x20; ++c) {
        kinds[c] = Kind::Blank;
    }
    kinds[' '] = Kind::Blank;
    kinds[0x7f] = Kind::Other;
    // An underscore is not listed, so "a_b" is one word, while the apostrophe makes "don't" three
    // runs: "don", "'" and "t".
    for (const char c : std::string_view(".,?!@#$:;-<>[](){}=/+%&^*'\"`~|\\")) {
        kinds[static_cast<unsigned char>(c)] = Kind::Separator;
    }
    return kinds;
}
constexpr std::array<Kind, 128> kAsciiKinds = AsciiKinds();

// The blanks beyond ASCII, as QChar::isSpace has them (the separators of
// Unicode and NEL), tested without a table lookup: word moves walk over
// millions of letters.
inline bool IsWideBlank(char16_t unit) {
    // The first comparison settles Latin, Greek, Cyrillic, Hebrew and Arabic letters at once. The
    // no-break space 0xA0 counts as a blank, the zero-width space 0x200B does not.
    if (unit < 0x1680) {
        return unit == 0x85 || unit == 0xA0;
    }
    return unit == 0x1680 || (unit >= 0x2000 && unit <= 0x200A) || unit == 0x2028 ||
           unit == 0x2029 || unit == 0x202F || unit == 0x205F || unit == 0x3000;
}

inline Kind KindOf(char16_t unit) {
    if (unit < 0x80) {
        return kAsciiKinds[unit];
    }
    // Both halves of a surrogate pair come out as Other, so a run of one kind cannot end between
    // them.
    return IsWideBlank(unit) ? Kind::Blank : Kind::Other;
}

// The stretch [from, to) around `position`, never splitting a surrogate pair.
std::pair<qsizetype, qsizetype> Around(QStringView text, qsizetype position, qsizetype before,
                                       qsizetype after) {
    // Both ends are clamped to the text, and an end that falls inside a pair moves outward, so the
    // piece may be one unit longer on either side than asked for.
    qsizetype from = std::max<qsizetype>(0, position - before);
    if (from > 0 && QChar::isLowSurrogate(text[from].unicode())) {
        --from;
    }
    qsizetype to = std::min(text.size(), position + after);
    if (to < text.size() && QChar::isLowSurrogate(text[to].unicode())) {
        ++to;
    }
    return {from, to};
}

// A piece of the text as the field lays it out, control characters as blanks.
QString DisplayPiece(QStringView text, qsizetype from, qsizetype to) {
    // Works on a copy and swaps one unit for one, so an index in the piece plus `from` is still a
    // place in the text. The swap also matters to the finder: CR LF would be a single grapheme,
    // two blanks are two. A tab is left as it is.
    QString piece = text.mid(from, to - from).toString();
    for (QChar& character : piece) {
        if ((character.unicode() < 0x20 && character.unicode() != 0x09) ||
            character == QChar::LineSeparator || character == QChar::ParagraphSeparator) {
            character = QLatin1Char(' ');
        }
    }
    return piece;
}

// A few code units hold a character; the stretch looked at grows only while
// the boundary found is its edge, so a grapheme of any length stays whole.
constexpr qsizetype kFirstReach = 64;

}  // namespace

qsizetype NextCharacter(QStringView text, qsizetype position) {
    if (position >= text.size()) {
        return text.size();
    }
    // The piece keeps some text before the position, as a boundary can depend on what precedes it;
    // only the part after it grows, 64, 256, 1024 units and so on.
    for (qsizetype reach = kFirstReach;; reach *= 4) {
        const auto [from, to] = Around(text, position, kFirstReach, reach);
        const QString piece = DisplayPiece(text, from, to);
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, piece);
        finder.setPosition(position - from);
        const qsizetype next = finder.toNextBoundary();
        // A boundary at `to` may be there just because the piece was cut, so it counts only at the
        // text's real end. At position 100 of 1000 plain letters the piece is [36, 164), the
        // finder starts at 64 and finds 65, and the result is 101.
        if ((next >= 0 && from + next < to) || to == text.size()) {
            return next < 0 ? to : from + next;
        }
    }
}

qsizetype PreviousCharacter(QStringView text, qsizetype position) {
    if (position <= 0) {
        return 0;
    }
    for (qsizetype reach = kFirstReach;; reach *= 4) {
        const auto [from, to] = Around(text, position, reach, kFirstReach);
        const QString piece = DisplayPiece(text, from, to);
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, piece);
        finder.setPosition(position - from);
        const qsizetype previous = finder.toPreviousBoundary();
        // The mirror case: boundary 0 is the piece's own edge unless the piece begins where the
        // text does. Reaching the text's start also ends the loop, whatever the finder answered.
        if (previous > 0 || from == 0) {
            return previous < 0 ? from : from + previous;
        }
    }
}

// In "foo, bar" a move from 0 stops at 3, before the comma, and the next one takes the comma and
// the blank and stops at 5. Starting on a blank, the middle loop does nothing and just the blanks
// are passed. A position outside the text comes back unchanged.
qsizetype NextWord(QStringView text, qsizetype position) {
    const qsizetype length = text.size();
    if (position < 0 || position >= length) {
        return position;
    }
    const char16_t* units = text.utf16();
    if (KindOf(units[position]) == Kind::Separator) {
        while (position < length && KindOf(units[position]) == Kind::Separator) {
            ++position;
        }
    } else {
        while (position < length && KindOf(units[position]) == Kind::Other) {
            ++position;
        }
    }
    while (position < length && KindOf(units[position]) == Kind::Blank) {
        ++position;
    }
    return position;
}

// Looks at the unit before the position, so blanks go first and then one run: in "foo, bar" 8
// leads to 5, and 5 leads to 3.
qsizetype PreviousWord(QStringView text, qsizetype position) {
    if (position <= 0 || position > text.size()) {
        return position;
    }
    const char16_t* units = text.utf16();
    while (position > 0 && KindOf(units[position - 1]) == Kind::Blank) {
        --position;
    }
    if (position > 0 && KindOf(units[position - 1]) == Kind::Separator) {
        while (position > 0 && KindOf(units[position - 1]) == Kind::Separator) {
            --position;
        }
    } else {
        while (position > 0 && KindOf(units[position - 1]) == Kind::Other) {
            --position;
        }
    }
    return position;
}

std::pair<qsizetype, qsizetype> WordAt(QStringView text, qsizetype position) {
    position = std::clamp<qsizetype>(position, 0, text.size());
    // One step on, because PreviousWord looks to the left: asked from a word's first letter
    // itself, it would go to the word before.
    const qsizetype next = std::min(position + 1, text.size());
    const qsizetype start = PreviousWord(text, next);
    qsizetype end = NextWord(text, start);
    // Blanks are dropped back to `position` at most, so the end does not fall before the place
    // clicked. In "a   b" position 2 gives start 0 and a first end of 4, trimmed to 2.
    while (end > position && KindOf(text[end - 1].unicode()) == Kind::Blank) {
        --end;
    }
    return {start, end};
}

bool IsRightToLeft(QStringView text) {
    // Depth of open isolates; strong characters count only while it is 0.
    int isolates = 0;
    const char16_t* units = text.utf16();
    const qsizetype length = text.size();
    for (qsizetype i = 0; i < length; ++i) {
        char32_t code = units[i];
        if (code < 0x80) {
            // Latin letters are the only strong characters below 0x80.
            if (isolates == 0 && ((code | 0x20) >= 'a' && (code | 0x20) <= 'z')) {
                return false;
            }
            continue;
        }
        if (QChar::isHighSurrogate(code) && i + 1 < length && QChar::isLowSurrogate(units[i + 1])) {
            // Joined first, since a lone half does not have the direction of its character; the
            // increment skips the second half.
            code = QChar::surrogateToUcs4(static_cast<char16_t>(code), units[++i]);
        }
        switch (QChar::direction(code)) {
            case QChar::DirRLI:
            case QChar::DirLRI:
            case QChar::DirFSI:
                ++isolates;
                break;
            case QChar::DirPDI:
                // A closing mark without an opening one must not take the depth below 0, or later
                // strong characters would be passed over.
                isolates = std::max(0, isolates - 1);
                break;
            case QChar::DirL:
                if (isolates == 0) {
                    return false;
                }
                break;
            case QChar::DirR:
            case QChar::DirAL:
                if (isolates == 0) {
                    return true;
                }
                break;
            default:
                break;
        }
    }
    // A text without a strong character outside isolates, an empty one included, counts as
    // left-to-right.
    return false;
}

bool IsTypable(char32_t character) {
    // Control characters such as tab and backspace fail all three tests, as do lone surrogates and
    // unassigned codes.
    const QChar::Category category = QChar::category(character);
    return QChar::isPrint(character) || category == QChar::Other_Format ||
           category == QChar::Other_PrivateUse;
}

}  // namespace forms
