#include "accessibility/edit_accessible.h"

#include <QLabel>
#include <QTextBoundaryFinder>
#include <algorithm>

#include "field/edit_widget.h"

namespace forms {
namespace {

// Which item is wanted: the one that ends at or before the offset, the one the offset lies in, or
// the first that starts after it.
enum class Side { Before, At, After };

// The finder also stops where a line could merely be broken; such a stop is no start or end of an
// item and is passed over.
bool IsItemEdge(const QTextBoundaryFinder& finder) {
    return (finder.boundaryReasons() &
            (QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem)) != 0;
}

// The next start or end of an item after the finder's place, or the text's end.
qsizetype NextItemEdge(QTextBoundaryFinder& finder, qsizetype length) {
    qsizetype position = 0;
    // At the text's end toNextBoundary() gives -1, which ends the loop and is turned into the
    // length below.
    do {
        position = finder.toNextBoundary();
    } while (position >= 0 && position < length && !IsItemEdge(finder));
    return position < 0 ? length : position;
}

// The last start or end of an item at or before the finder's place, or 0.
qsizetype ItemEdgeAtOrBefore(QTextBoundaryFinder& finder) {
    qsizetype position = finder.position();
    // A place that is no boundary has no reasons, so an offset in the middle of a word walks back
    // to the word's start.
    while (position > 0 && !IsItemEdge(finder)) {
        position = finder.toPreviousBoundary();
    }
    return std::max<qsizetype>(position, 0);
}

// The item (character, word, sentence) before, at or after `offset`, by
// the rules of Qt's own text interface, which may loop for ever at the text's
// end and are kept from it here.
QString Find(QStringView text, Side side, qsizetype offset, QTextBoundaryFinder::BoundaryType type,
             int* startOffset, int* endOffset) {
    const qsizetype length = text.size();
    *startOffset = *endOffset = -1;
    QTextBoundaryFinder finder(type, text.data(), length);
    finder.setPosition(offset);
    qsizetype start = 0;
    qsizetype end = 0;
    // In "one two" the word edges are 0, 3, 4 and 7, and the gap counts as an item. For offset 5,
    // At gives 4 to 7, "two"; Before gives 3 to 4, the space; After gives the empty range 7 to 7.
    switch (side) {
        case Side::Before:
            end = ItemEdgeAtOrBefore(finder);
            if (end == 0) {
                return {};
            }
            // The finder stands on the end just found. Without this step back the same edge would
            // be found again and the item would be empty.
            finder.toPreviousBoundary();
            start = ItemEdgeAtOrBefore(finder);
            break;
        case Side::At:
            start = ItemEdgeAtOrBefore(finder);
            finder.setPosition(start);
            end = NextItemEdge(finder, length);
            break;
        case Side::After:
            start = NextItemEdge(finder, length);
            end = start < length ? NextItemEdge(finder, length) : length;
            break;
    }
    *startOffset = static_cast<int>(start);
    *endOffset = static_cast<int>(end);
    return text.mid(start, end - start).toString();
}

// The item found on a stretch around `offset`, widened while what was found
// touches an edge of the stretch that is not an end of the text.
QString FindAround(const QString& text, int cursor, Side side, int offset,
                   QAccessible::TextBoundaryType boundary, int* startOffset, int* endOffset) {
    const qsizetype length = text.size();
    // The interface's special offsets: -1 stands for the end of the text, -2 for the cursor.
    if (offset == -1) {
        offset = static_cast<int>(length);
    } else if (offset == -2) {
        offset = cursor;
    }
    *startOffset = *endOffset = -1;
    // Nothing lies before the start or after the end. Offsets of -1 tell the caller that no item
    // was found, unlike an empty item at the text's end, which has real offsets.
    if (text.isEmpty() || offset < 0 || offset > length || (side == Side::Before && offset == 0) ||
        (side == Side::After && offset == length)) {
        return {};
    }
    QTextBoundaryFinder::BoundaryType type = QTextBoundaryFinder::Grapheme;
    switch (boundary) {
        case QAccessible::CharBoundary:
            break;
        case QAccessible::WordBoundary:
            type = QTextBoundaryFinder::Word;
            break;
        case QAccessible::SentenceBoundary:
            type = QTextBoundaryFinder::Sentence;
            break;
        default:
            // The field shows its text on one line: a line is the whole text.
            if (side != Side::At) {
                return {};
            }
            *startOffset = 0;
            *endOffset = static_cast<int>(length);
            return text;
    }
    // The stretch reaches 256 units to each side, then 1024, then 4096, until the item lies inside
    // it. In a text of 10000 units, offset 5000 is first looked up in 4744 to 5256. The loop ends
    // at the latest when the stretch is the whole text.
    for (qsizetype reach = 256;; reach *= 4) {
        qsizetype from = std::clamp<qsizetype>(offset - reach, 0, length);
        // A cut between the two halves of a surrogate pair would make a broken character, so the
        // stretch takes in the whole pair at either end.
        if (from > 0 && text[from].isLowSurrogate()) {
            --from;
        }
        qsizetype to = std::clamp<qsizetype>(offset + reach, 0, length);
        if (to < length && text[to].isLowSurrogate()) {
            ++to;
        }
        int start = -1;
        int end = -1;
        const QString found =
            Find(QStringView(text).mid(from, to - from), side, offset - from, type, &start, &end);
        // An edge at the stretch's own border may be just the cut, so it counts only where the
        // border is the text's end. A start of -1, for nothing found, also widens the stretch
        // until it begins at 0.
        const bool inside = (start > 0 || from == 0) && (end < to - from || to == length);
        if (inside || (from == 0 && to == length)) {
            if (start >= 0) {
                *startOffset = static_cast<int>(from + start);
                *endOffset = static_cast<int>(from + end);
            }
            return found;
        }
    }
}

}  // namespace

EditAccessible::EditAccessible(EditWidget* field)
    : ScreenWidgetAccessible(field, QAccessible::EditableText) {}

EditWidget* EditAccessible::Field() const {
    // The constructor takes nothing but an EditWidget, so the cast needs no check.
    return static_cast<EditWidget*>(widget());
}

// Each cast moves the pointer to that base's part of the object. The caller turns the void pointer
// straight back into the interface asked for, so returning plain `this` would call through the
// wrong table.
void* EditAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    if (type == QAccessible::EditableTextInterface) {
        return static_cast<QAccessibleEditableTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State EditAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    if (Field()->isReadOnly()) {
        state.readOnly = true;
    } else {
        state.editable = true;
    }
    state.selectableText = true;
    return state;
}

// The field is heard by its own name, which follows its caption. The caption
// is no label of it besides: a screen reader that kept the caption's former
// text would say the old caption and the new one together after a relabel.
QList<QPair<QAccessibleInterface*, QAccessible::Relation>> EditAccessible::relations(
    QAccessible::Relation match) const {
    auto found = QAccessibleWidget::relations(match);
    found.removeIf([this](const QPair<QAccessibleInterface*, QAccessible::Relation>& relation) {
        const auto* caption = qobject_cast<const QLabel*>(relation.first->object());
        return relation.second == QAccessible::Label && caption != nullptr &&
               caption->buddy() == widget();
    });
    return found;
}

QString EditAccessible::text(QAccessible::Text kind) const {
    // The value is the field's content; the name, the description and the other kinds stay with
    // the base class.
    if (kind == QAccessible::Value) {
        return Field()->text();
    }
    return QAccessibleWidget::text(kind);
}

void EditAccessible::setText(QAccessible::Text kind, const QString& text) {
    if (kind != QAccessible::Value) {
        QAccessibleWidget::setText(kind, text);
        return;
    }
    Field()->ReplaceRange(0, Field()->text().size(), text);
}

// There is at most one selection, with index 0. Without it, or for another index, both offsets are
// 0.
void EditAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    if (selectionIndex == 0 && Field()->hasSelectedText()) {
        *startOffset = Field()->selectionStart();
        *endOffset = Field()->selectionEnd();
    }
}

int EditAccessible::selectionCount() const {
    return Field()->hasSelectedText() ? 1 : 0;
}

void EditAccessible::addSelection(int startOffset, int endOffset) {
    // With a single selection to hold, adding one replaces the one there was.
    setSelection(0, startOffset, endOffset);
}

void EditAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0) {
        Field()->deselect();
    }
}

void EditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex == 0) {
        // The field takes a start and a length: 2 to 5 becomes 2 and 3.
        Field()->setSelection(startOffset, endOffset - startOffset);
    }
}

int EditAccessible::cursorPosition() const {
    return Field()->cursorPosition();
}

void EditAccessible::setCursorPosition(int position) {
    Field()->setCursorPosition(position);
}

QString EditAccessible::text(int startOffset, int endOffset) const {
    // Asked for 5 to 4, mid() would get a length of -1 and return all the rest of the text.
    if (startOffset > endOffset) {
        return {};
    }
    return Field()->text().mid(startOffset, endOffset - startOffset);
}

QString EditAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int* startOffset, int* endOffset) const {
    // The cursor goes along for the case that the offset is -2.
    return FindAround(Field()->text(), cursorPosition(), Side::Before, offset, boundaryType,
                      startOffset, endOffset);
}

QString EditAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                        int* startOffset, int* endOffset) const {
    return FindAround(Field()->text(), cursorPosition(), Side::After, offset, boundaryType,
                      startOffset, endOffset);
}

QString EditAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                     int* startOffset, int* endOffset) const {
    return FindAround(Field()->text(), cursorPosition(), Side::At, offset, boundaryType,
                      startOffset, endOffset);
}

int EditAccessible::characterCount() const {
    // UTF-16 units, as in every offset here: an emoji outside the basic plane counts as 2.
    return static_cast<int>(Field()->text().size());
}

QRect EditAccessible::characterRect(int offset) const {
    const QRect local = Field()->CharacterRect(offset);
    return local.isNull() ? QRect() : ScreenRect(Field(), local);
}

int EditAccessible::offsetAtPoint(const QPoint& point) const {
    const QPoint local = FromScreen(Field(), point);
    return Field()->rect().contains(local) ? static_cast<int>(Field()->OffsetAt(local)) : -1;
}

void EditAccessible::scrollToSubstring(int startIndex, int endIndex) {
    // This really moves the user's cursor. The start is set last, so the cursor ends up there.
    Field()->setCursorPosition(endIndex);
    Field()->setCursorPosition(startIndex);
}

// The text has no attributes: one run of none spans it all. A screen reader
// splits what it says at the runs' edges and drops what lies past the last
// edge, so empty runs would cost it the last character.
QString EditAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    const int length = characterCount();
    if (offset < 0 || offset > length) {
        *startOffset = *endOffset = -1;
        return {};
    }
    *startOffset = 0;
    *endOffset = length;
    return {};
}

void EditAccessible::deleteText(int startOffset, int endOffset) {
    Field()->ReplaceRange(startOffset, endOffset, {});
}

void EditAccessible::insertText(int offset, const QString& text) {
    // An empty range at the offset replaces nothing, so the text is only put in.
    Field()->ReplaceRange(offset, offset, text);
}

void EditAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
    Field()->ReplaceRange(startOffset, endOffset, text);
}

}  // namespace forms
