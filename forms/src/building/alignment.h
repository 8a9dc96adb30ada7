#pragma once
#include <QSize>

namespace forms {

struct BuiltControl;

// Aligned children take their place inside the parent's margin: bottom ones
// first, from the bottom up, then the one that fills what is left. Parents are
// placed before their children, whose room they make.
void AlignChildren(const BuiltControl& parent, QSize parentSize);

}  // namespace forms
