#pragma once
// A field's text changed as a whole: what replacing the selection makes of
// it, and where two texts differ, so that assistive tools are told only that.

#include <QString>
#include <optional>

#include "editing/last_change.h"

namespace forms {

// The text with the selection, or nothing at the cursor, replaced by
// `replacement`, the caret after it; nothing when that changes nothing.
std::optional<TextState> Replaced(QStringView text, Caret caret, QStringView replacement);

// Where a text changed: from Start on, Removed characters of the old text
// gave way to Inserted characters of the new one.
struct ChangedSpan {
    qsizetype Start = 0;
    qsizetype Removed = 0;
    qsizetype Inserted = 0;

    bool Changed() const { return Removed > 0 || Inserted > 0; }
    bool operator==(const ChangedSpan&) const = default;
};

// The shortest span outside of which `before` and `after` are the same,
// their common start taken first.
ChangedSpan Difference(QStringView before, QStringView after);

}  // namespace forms
