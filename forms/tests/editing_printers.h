#pragma once
// How a failing test of the editing rules prints a caret: by its two ends.

#include <ostream>

#include "editing/caret.h"

namespace forms {

inline void PrintTo(const Caret& caret, std::ostream* out) {
    *out << "anchor " << caret.Anchor << ", cursor " << caret.Cursor;
}

}  // namespace forms
