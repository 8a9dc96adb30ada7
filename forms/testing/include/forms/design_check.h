#pragma once
// The check that a window is drawn as its design says, run over every design
// of a program: what a pupil would see as a cut-off caption, a control over
// another, or a font without its bold, italic or underline.

#include <string_view>
#include <vector>

#include "forms/design.h"

namespace forms::testing {

// Two sibling controls that the design lays over one another on purpose, by
// at most so many pixels across and down.
struct IntendedOverlap {
    std::string_view First;
    std::string_view Second;
    int MostWide;
    int MostHigh;
    std::string_view Why;
};

struct DesignToCheck {
    std::string_view Name;  // names the test case
    const FormDesign& (*Design)();
    std::vector<IntendedOverlap> Overlaps{};
};

// Builds the window from its design and shows it, each page of a page control
// in turn, and fails the test where, as drawn:
// - a control reaches outside its parent's client area;
// - two siblings overlap, unless listed in `Overlaps` and by no more than
//   listed (a listed pair that no longer overlaps fails as well, so the list
//   stays true);
// - a label's caption does not fit it in the font it is drawn with: a one-line
//   label narrower than its text, a word-wrapping one not of its designed
//   width or too low for all its lines;
// - a button's caption is wider than the button;
// - a control's font lacks the designed weight, slant or underline, or its
//   text is not in the designed colour.
void ExpectDrawnAsDesigned(const DesignToCheck& window);

}  // namespace forms::testing
