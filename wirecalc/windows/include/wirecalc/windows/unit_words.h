#pragma once

#include <string_view>

#include "wirecalc/core/calc_mode.h"

// The unit of a mode's result in words, for a screen reader: the unit box
// sets it as a fraction of small labels that read as nothing one by one.
std::string_view UnitWordsOf(CalcMode mode);
