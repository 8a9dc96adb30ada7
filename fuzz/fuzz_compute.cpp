// A mode byte and three field texts split at line feeds: Compute fails on the first
// field that does not read, with that field's failure; otherwise it gives the zero
// message exactly when the divisor reads zero, the overflow failure exactly when the
// quotient leaves the double range, and else the mode's prefix and the quotient shown.
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "fuzz/not_a_number_message.h"
#include "fuzz/shown_number.h"
#include "wirecalc/core/calc_mode.h"
#include "wirecalc/core/calculation.h"
#include "wirecalc/core/e_convert_error.h"
#include "wirecalc/core/e_overflow.h"
#include "wirecalc/core/str_to_float.h"

namespace {

// The three ways in which StrToFloat can end for a field, kept as data so that they can be
// compared with what Compute does.
enum class Reading { Number, NotANumber, Overflow };

struct Field {
    std::string_view text;
    // While this is not Number, `value` keeps its initial 0 and means nothing.
    Reading reading = Reading::Number;
    double value = 0;
};

// Cuts the first line off `rest` together with its line feed, which belongs to neither part.
// Without a line feed the whole text is the line and `rest` becomes empty, so "12\n5" gives "12",
// then "5", and leaves an empty third field.
std::string_view TakeLine(std::string_view& rest) {
    const std::size_t end = rest.find('\n');
    const std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    return line;
}

void Read(Field& field) {
    try {
        field.value = StrToFloat(field.text);
    } catch (const EConvertError&) {
        field.reading = Reading::NotANumber;
    } catch (const EOverflow&) {
        field.reading = Reading::Overflow;
    }
}

// What Compute must end with when a field does not read: that field's failure.
void CheckFieldFailure(CalcMode mode, const std::array<Field, 3>& fields, const Field& failing) {
    // Compute's result is dropped here, since any normal return is already the failure reported
    // after the handlers.
    try {
        Compute(mode, fields[0].text, fields[1].text, fields[2].text);
    } catch (const EConvertError& failure) {
        FuzzExpect(failing.reading == Reading::NotANumber,
                   "Compute reports a conversion failure for a field that overflows", failing.text);
        FuzzExpect(IsNotANumberMessage(failure.Message(), failing.text),
                   "the conversion failure does not name the first field that does not read",
                   failure.Message());
        return;
    } catch (const EOverflow&) {
        FuzzExpect(failing.reading == Reading::Overflow,
                   "Compute reports an overflow for a field that does not convert", failing.text);
        return;
    }
    FuzzFail("Compute ends normally although a field does not read", failing.text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return -1;
    }
    // The remainder folds any byte onto the values 0 to 3, for example 7 onto 3.
    const auto mode = static_cast<CalcMode>(data[0] % 4);
    const std::string_view texts(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::string_view rest = texts;
    std::array<Field, 3> fields;
    fields[0].text = TakeLine(rest);
    fields[1].text = TakeLine(rest);
    // The third field is not cut at a line feed: "1\n2\n3\n4" behind the mode byte makes it
    // "3\n4".
    fields[2].text = rest;

    // The order matters: the first field that does not read decides which failure is expected, and
    // the later ones are not looked at.
    for (Field& field : fields) {
        Read(field);
        if (field.reading != Reading::Number) {
            CheckFieldFailure(mode, fields, field);
            return 0;
        }
    }

    const ModeRecord& record = ModeRecordOf(mode);
    const double divisor = fields[record.DivisorField].value;
    // The cast makes the product a long double. Where that type is wider than double, 1E200 *
    // 1E200 / 1E300 comes out as 1E100 instead of overflowing half-way. With a zero divisor the 0
    // merely stands in, and the checks below look at the divisor first.
    const long double quotient =
        divisor == 0 ? 0
                     : static_cast<long double>(fields[record.FactorFields[0]].value) *
                           fields[record.FactorFields[1]].value / divisor;
    CalcOutcome outcome;
    try {
        outcome = Compute(mode, fields[0].text, fields[1].text, fields[2].text);
    } catch (const EOverflow&) {
        // Narrowing to double is what turns a quotient such as 1E400 into infinity.
        FuzzExpect(divisor != 0 && std::isinf(static_cast<double>(quotient)),
                   "Compute overflows on a quotient within the double range", texts);
        return 0;
    }
    if (divisor == 0) {
        FuzzExpect(
            outcome.Kind == CalcOutcomeKind::ZeroDivisor && outcome.Text == record.ZeroMessage,
            "a zero divisor does not give the mode's zero message", outcome.Text);
        return 0;
    }
    // Together with the check in the handler this covers both directions: an overflow needs an
    // infinite quotient, and a normal result a finite one.
    FuzzExpect(!std::isinf(static_cast<double>(quotient)),
               "a quotient beyond the double range does not overflow", outcome.Text);
    const std::string_view line = outcome.Text;
    FuzzExpect(outcome.Kind == CalcOutcomeKind::ResultLine && line.starts_with(record.ResultPrefix),
               "the result line does not start with the mode's prefix", line);
    // Cutting off the prefix relies on the check above, which does not return when it fails.
    CheckShownNumber(static_cast<double>(quotient), line.substr(record.ResultPrefix.size()));
    return 0;
}
