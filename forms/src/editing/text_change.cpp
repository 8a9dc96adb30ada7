/*
 * Builds the text an edit results in, and finds the span in which two texts differ by trimming
 * what they share at both ends.
 */
#include "editing/text_change.h"

#include <algorithm>

namespace forms {

std::optional<TextState> Replaced(QStringView text, Caret caret, QStringView replacement) {
    if (!caret.HasSelection() && replacement.isEmpty()) {
        return std::nullopt;
    }
    const qsizetype start = caret.Start();
    QString replaced;
    replaced.reserve(text.size() - (caret.End() - start) + replacement.size());
    replaced.append(text.left(start)).append(replacement).append(text.mid(caret.End()));
    // Replacing [1, 4) of "hello" with "i" gives "hio" and the caret at 2.
    const qsizetype after = start + replacement.size();
    return TextState{std::move(replaced), {after, after}};
}

ChangedSpan Difference(QStringView before, QStringView after) {
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype start = 0;
    while (start < shorter && before[start] == after[start]) {
        ++start;
    }
    qsizetype end = 0;
    // The bound keeps the shared end from overlapping the shared start: "aa" to "aaa" gives {2, 0,
    // 1}, not a negative count.
    while (end < shorter - start &&
           before[before.size() - 1 - end] == after[after.size() - 1 - end]) {
        ++end;
    }
    return {start, before.size() - end - start, after.size() - end - start};
}

}  // namespace forms
