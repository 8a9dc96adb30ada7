#pragma once
#include <vector>

class QWidget;

namespace forms {

struct BuiltControl;

// The form's tab stops in order (each parent's by tab order, stable, depth
// first), with Qt's focus chain following them.
std::vector<QWidget*> ChainTabStops(const BuiltControl& form);

}  // namespace forms
