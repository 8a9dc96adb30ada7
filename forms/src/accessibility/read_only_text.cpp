#include "accessibility/read_only_text.h"

namespace forms {

void ReadOnlyText::selection(int /*selectionIndex*/, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
}

QString ReadOnlyText::text(int startOffset, int endOffset) const {
    const QString whole = WholeText();
    if (endOffset < 0 || endOffset > whole.size()) {
        endOffset = static_cast<int>(whole.size());
    }
    if (startOffset < 0 || startOffset > endOffset) {
        return {};
    }
    return whole.mid(startOffset, endOffset - startOffset);
}

// The text is one line and one piece: whatever is asked around an offset in
// it is the whole text, and nothing lies before or after it.
QString ReadOnlyText::textAtOffset(int offset, QAccessible::TextBoundaryType /*boundaryType*/,
                                   int* startOffset, int* endOffset) const {
    const QString whole = WholeText();
    if (offset < -2 || offset > whole.size()) {
        *startOffset = *endOffset = -1;
        return {};
    }
    *startOffset = 0;
    *endOffset = static_cast<int>(whole.size());
    return whole;
}

QString ReadOnlyText::textBeforeOffset(int /*offset*/,
                                       QAccessible::TextBoundaryType /*boundaryType*/,
                                       int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = -1;
    return {};
}

QString ReadOnlyText::textAfterOffset(int /*offset*/,
                                      QAccessible::TextBoundaryType /*boundaryType*/,
                                      int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = -1;
    return {};
}

// One run of no attributes spans the text (see the field's).
QString ReadOnlyText::attributes(int offset, int* startOffset, int* endOffset) const {
    const int length = characterCount();
    if (offset < 0 || offset > length) {
        *startOffset = *endOffset = -1;
        return {};
    }
    *startOffset = 0;
    *endOffset = length;
    return {};
}

}  // namespace forms
