#pragma once

#include <string>

// Shows a value in the fixed form with the comma, rounded half away from zero
// (judged on its 18 significant digits) to `digits` decimals but to no more
// than `precision` significant digits; from `precision` + 1 integer digits on,
// the exponent form "1,235E04". Zero, and whatever rounds to nothing, shows unsigned ("0,00").
// Precision 1..18 and digits 0..18, for a finite value; anything else throws
// std::invalid_argument.
std::string FloatToStrF(double value, int precision, int digits);
