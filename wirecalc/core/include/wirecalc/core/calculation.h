#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "wirecalc/core/calc_mode.h"

// How a calculation ends when it does not fail.
enum class CalcOutcomeKind {
    ResultLine,   // Text goes to the result line
    ZeroDivisor,  // Text is the mode's ZeroMessage, for a message box
};

struct CalcOutcome {
    CalcOutcomeKind Kind;
    std::string Text;
};

// Reads the three field texts in the order 1, 2, 3 and divides the product of the
// mode's factors by its divisor in extended precision. The first text that does not
// read throws EConvertError (later texts are not read); a value or a quotient beyond
// the double range throws EOverflow. A divisor of zero (either sign) ends with the
// mode's ZeroMessage.
CalcOutcome Compute(CalcMode mode, std::string_view field1, std::string_view field2,
                    std::string_view field3);

// The check that the "Вычислить" command makes before computing: the message to
// show when any field text has no characters at all (blanks count as characters).
std::optional<std::string_view> CheckFieldsFilled(std::string_view field1, std::string_view field2,
                                                  std::string_view field3);
