/*
 * Turns three typed fields into one line of text for the chosen mode. CheckFieldsFilled tests for
 * empty fields, and Compute parses them, applies the mode's record and formats the quotient.
 */
#include "wirecalc/core/calculation.h"

#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "wirecalc/core/e_overflow.h"
#include "wirecalc/core/float_to_strf.h"
#include "wirecalc/core/str_to_float.h"

namespace {

static_assert(std::numeric_limits<long double>::digits == 64,
              "the product and quotient need the 80-bit extended format");

// Halfway between the largest double and 2^1024: from here on, rounding the
// quotient to double gives infinity.
constexpr long double kDoubleOverflowThreshold =
    static_cast<long double>(std::numeric_limits<double>::max()) + 0x1p970L;

}  // namespace

CalcOutcome Compute(CalcMode mode, std::string_view field1, std::string_view field2,
                    std::string_view field3) {
    std::array<double, 3> values{};
    // All fields are converted before the divisor is tested, so an exception from a conversion
    // comes ahead of the zero message.
    values[0] = StrToFloat(field1);
    values[1] = StrToFloat(field2);
    values[2] = StrToFloat(field3);

    const ModeRecord& record = ModeRecordOf(mode);
    const double divisor = values[record.DivisorField];
    if (divisor == 0.0) {
        return {CalcOutcomeKind::ZeroDivisor, std::string(record.ZeroMessage)};
    }
    // The extended exponent range lets a product exceed double as long as the quotient fits: 1e200
    // * 1e200 / 1e300 still gives 1e100.
    const long double product = static_cast<long double>(values[record.FactorFields[0]]) *
                                static_cast<long double>(values[record.FactorFields[1]]);
    const long double quotient = product / divisor;
    // Tested before narrowing, because FloatToStrF rejects an infinite value.
    if (std::fabs(quotient) >= kDoubleOverflowThreshold) {
        throw EOverflow();
    }
    std::string line(record.ResultPrefix);
    // Four significant digits limit the two decimals: 10 * 0.5 / 0.017 = 294.117... is written as
    // "294,10".
    line += FloatToStrF(static_cast<double>(quotient), 4, 2);
    return {CalcOutcomeKind::ResultLine, std::move(line)};
}

std::optional<std::string_view> CheckFieldsFilled(std::string_view field1, std::string_view field2,
                                                  std::string_view field3) {
    if (field1.empty() || field2.empty() || field3.empty()) {
        return "Надо ввести исходные данные во все поля";
    }
    return std::nullopt;
}
