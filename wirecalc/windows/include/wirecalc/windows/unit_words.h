#pragma once

#include <string_view>

#include "wirecalc/core/calc_mode.h"

// The unit of a mode's result in words, for a screen reader: the unit box
// sets it as a fraction of small labels that read as nothing one by one.
std::string_view UnitWordsOf(CalcMode mode);

// The same unit as heard after the result's number: the result always has
// decimals, and after a decimal number Russian puts the unit's head noun, with
// the adjective before it, in the genitive singular ("0,10 метра").
std::string_view ResultUnitWordsOf(CalcMode mode);
