#pragma once

#include <string_view>

// Whether `text` has the form of a result number: "-"?, then either 1 to 4 integer
// digits (no leading zero but a lone "0"), "," and two decimals with at most four
// significant digits in all, or d[,d{1,3}]E with an exponent of 04 to 308; never a
// signed zero.
bool HasShownNumberForm(std::string_view text);

// Checks that `text`, the shown form of the finite `value`, has the result form,
// lies within half a unit of its last kept place from the value, carries the value's
// sign, and reads back as a value that shows the same text (or overflows, for the
// one text above the largest double). Fails the fuzz run otherwise.
void CheckShownNumber(double value, std::string_view text);
