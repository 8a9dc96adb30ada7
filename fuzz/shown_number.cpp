/*
 * Judges a shown number in three stages: its form, its distance from the value, and whether it
 * survives being read back. The form is parsed by hand with helpers that eat matching characters
 * off the front of a view, so anything left over at the end means a wrong form. CheckShownNumber
 * has to test the form first, because the later stages take the text to be a non-empty, readable
 * number. The distance is measured in long double, and only the last stage calls StrToFloat and
 * FloatToStrF.
 */
#include "fuzz/shown_number.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "fuzz/fuzz_check.h"
#include "wirecalc/core/e_overflow.h"
#include "wirecalc/core/float_to_strf.h"
#include "wirecalc/core/str_to_float.h"

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view TakeDigits(std::string_view& rest) {
    std::size_t length = 0;
    while (length < rest.size() && IsDigit(rest[length])) {
        ++length;
    }
    const std::string_view digits = rest.substr(0, length);
    rest.remove_prefix(length);
    return digits;
}

bool TakeChar(std::string_view& rest, char c) {
    if (rest.empty() || rest.front() != c) {
        return false;
    }
    rest.remove_prefix(1);
    return true;
}

// Digits from the first non-zero one to the last non-zero one of both runs.
std::size_t SignificantDigitCount(std::string_view integer, std::string_view fraction) {
    // npos is the largest size_t, so the first non-zero digit replaces it in std::min, and it
    // remains when there are only zeros. "10" and "50" give first 0 and last 2, hence 3 digits.
    std::size_t first = std::string_view::npos;
    std::size_t last = 0;
    for (std::size_t index = 0; index < integer.size() + fraction.size(); ++index) {
        const char digit =
            index < integer.size() ? integer[index] : fraction[index - integer.size()];
        if (digit != '0') {
            first = std::min(first, index);
            last = index;
        }
    }
    return first == std::string_view::npos ? 0 : last - first + 1;
}

// Accepts "1,5E04" but not "1,50E04", whose mantissa ends in a zero, nor "1,5E004", whose exponent
// is padded to three digits.
bool HasExponentFormDigits(std::string_view integer, std::string_view fraction, bool hasComma,
                           std::string_view exponent) {
    if (integer.size() != 1 || integer[0] == '0') {
        return false;
    }
    if (hasComma && (fraction.empty() || fraction.size() > 3 || fraction.back() == '0')) {
        return false;
    }
    if (exponent.size() < 2 || exponent.size() > 3 ||
        (exponent.size() == 3 && exponent[0] == '0')) {
        return false;
    }
    // At most three digits arrive here, so the sum cannot overflow an int.
    int power = 0;
    for (const char digit : exponent) {
        power = power * 10 + (digit - '0');
    }
    return power >= 4 && power <= 308;
}

bool HasFixedFormDigits(bool negative, std::string_view integer, std::string_view fraction) {
    if (integer.empty() || integer.size() > 4 || (integer.size() > 1 && integer[0] == '0')) {
        return false;
    }
    const std::size_t significant = SignificantDigitCount(integer, fraction);
    // "1234,00" passes with four significant digits, while "123,45" has five and fails. Zero must
    // be written without a minus.
    return fraction.size() == 2 && significant <= 4 && !(negative && significant == 0);
}

// The text's value in extended precision, so that "1,798E308" does not overflow.
long double ReadExtended(std::string_view text) {
    char buffer[32];
    // Using >= leaves room for the terminating zero.
    if (text.size() >= sizeof buffer) {
        FuzzFail("a shown number is longer than any result form", text);
    }
    for (std::size_t index = 0; index < text.size(); ++index) {
        buffer[index] = text[index] == ',' ? '.' : text[index];
    }
    buffer[text.size()] = '\0';
    return std::strtold(buffer, nullptr);
}

// E of the rule, 10^(E-1) <= |value| < 10^E, taken from the value's 18 significant
// digits as the rule does.
int DecimalExponent(double value) {
    char buffer[40];
    // One digit before the point and 17 after it make the 18. For 1234.5 the text ends in "e+03",
    // atoi reads 3, and the result is 4; zero gives 1.
    std::snprintf(buffer, sizeof buffer, "%.17e", std::fabs(value));
    const char* const e = std::strchr(buffer, 'e');
    return std::atoi(e + 1) + 1;
}

}  // namespace

bool HasShownNumberForm(std::string_view text) {
    std::string_view rest = text;
    const bool negative = TakeChar(rest, '-');
    const std::string_view integer = TakeDigits(rest);
    const bool hasComma = TakeChar(rest, ',');
    const std::string_view fraction = hasComma ? TakeDigits(rest) : std::string_view{};
    if (TakeChar(rest, 'E')) {
        const std::string_view exponent = TakeDigits(rest);
        return rest.empty() && HasExponentFormDigits(integer, fraction, hasComma, exponent);
    }
    // Without an exponent the comma is required, so a bare "12" is refused.
    return rest.empty() && hasComma && HasFixedFormDigits(negative, integer, fraction);
}

void CheckShownNumber(double value, std::string_view text) {
    FuzzExpect(HasShownNumberForm(text), "the shown number breaks the result form", text);

    const long double shown = ReadExtended(text);
    const int exponent = DecimalExponent(value);
    // Two decimals, but no more than four digits in all: 12.345 has exponent 2 and keeps 4, for a
    // tolerance of about 0.005; 12345 has exponent 5 and also keeps 4, for about 5. Below 0.001
    // the count turns negative, and the whole magnitude is allowed as error.
    const int kept = std::min(exponent + 2, 4);
    const long double magnitude = std::fabs(static_cast<long double>(value));
    // Half a unit of the last kept place, widened by the error of judging on 18 digits.
    const long double tolerance =
        kept < 0 ? magnitude : std::pow(10.0L, exponent - kept) / 2 + magnitude * 1e-16L;
    FuzzExpect(std::fabs(std::fabs(shown) - magnitude) <= tolerance,
               "the shown number is not the value rounded to its kept places", text);
    FuzzExpect(kept >= 0 || shown == 0, "a magnitude below 0,001 does not show 0,00", text);
    // A negative value that rounds to zero, such as -0.001, must show no minus.
    FuzzExpect((text.front() == '-') == (value < 0 && shown != 0),
               "the shown number has the wrong sign", text);

    if (std::fabs(shown) > std::numeric_limits<double>::max()) {
        try {
            StrToFloat(text);
        } catch (const EOverflow&) {
            return;
        }
        FuzzFail("a shown number above the double range reads back without overflow", text);
    }
    // Texts are compared, not values, because rounding has already dropped digits of the original
    // value.
    const std::string again = FloatToStrF(StrToFloat(text), 4, 2);
    FuzzExpect(again == text, "the shown number read back shows differently", again);
}
