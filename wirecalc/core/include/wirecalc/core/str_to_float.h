#pragma once

#include <string_view>

// Reads a decimal number written with the comma: blanks (code 32 only) around an
// optional sign, digits with at most one comma, and an optional exponent E/e whose
// digit run may be empty. Rounds to the nearest double; a magnitude too small for a
// double becomes zero or a subnormal. Throws EConvertError("'<text>' is not a valid
// floating point value") when the text has another form, EOverflow when the value is
// beyond the double range. Any bytes and any length are accepted, in linear time.
double StrToFloat(std::string_view text);
