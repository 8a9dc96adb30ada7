// Any bytes: StrToFloat accepts exactly the texts of the number form, fails with the
// exact conversion or overflow message otherwise, reads what it accepts as the C
// library reads the same number written with a point, and its value shows a text
// that reads back to the same text.
#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "fuzz/not_a_number_message.h"
#include "fuzz/shown_number.h"
#include "wirecalc/core/e_convert_error.h"
#include "wirecalc/core/e_overflow.h"
#include "wirecalc/core/float_to_strf.h"
#include "wirecalc/core/str_to_float.h"

namespace {

// Beyond this many significant digits the reading may also give a neighbour of the
// nearest double.
constexpr std::size_t kExactDigits = 19;

struct LibraryForm {
    std::string text;  // "-12.5e3", what strtod reads
    std::size_t significantDigits = 0;
};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view TakeWhile(std::string_view& rest, bool (*matches)(char)) {
    std::size_t length = 0;
    while (length < rest.size() && matches(rest[length])) {
        ++length;
    }
    const std::string_view taken = rest.substr(0, length);
    rest.remove_prefix(length);
    return taken;
}

bool TakeOneOf(std::string_view& rest, std::string_view choices) {
    if (rest.empty() || choices.find(rest.front()) == std::string_view::npos) {
        return false;
    }
    rest.remove_prefix(1);
    return true;
}

// Digits from the first non-zero one to the last, counted across the comma.
std::size_t SignificantDigits(std::string_view integer, std::string_view fraction) {
    constexpr std::size_t npos = std::string_view::npos;
    std::size_t first = integer.find_first_not_of('0');
    if (first == npos) {
        first = fraction.find_first_not_of('0');
        if (first == npos) {
            return 0;
        }
        first += integer.size();
    }
    const std::size_t lastInFraction = fraction.find_last_not_of('0');
    const std::size_t last =
        lastInFraction != npos ? integer.size() + lastInFraction : integer.find_last_not_of('0');
    return last - first + 1;
}

// The number form written independently of the core: blanks, sign, digits with at
// most one comma (not both runs and the comma missing), an exponent whose digits may
// be missing, blanks. Fills `form` and returns true when the text has it.
bool ToLibraryForm(std::string_view text, LibraryForm& form) {
    std::string_view rest = text;
    TakeWhile(rest, [](char c) { return c == ' '; });
    const bool negative = !rest.empty() && rest.front() == '-';
    TakeOneOf(rest, "+-");
    const std::string_view integer = TakeWhile(rest, IsDigit);
    const bool hasComma = TakeOneOf(rest, ",");
    const std::string_view fraction = hasComma ? TakeWhile(rest, IsDigit) : std::string_view{};
    if (integer.empty() && !hasComma) {
        return false;
    }
    bool negativeExponent = false;
    std::string_view exponent;
    if (TakeOneOf(rest, "Ee")) {
        negativeExponent = !rest.empty() && rest.front() == '-';
        TakeOneOf(rest, "+-");
        exponent = TakeWhile(rest, IsDigit);
    }
    TakeWhile(rest, [](char c) { return c == ' '; });
    if (!rest.empty()) {
        return false;
    }

    form.text.clear();
    form.text.append(negative ? "-" : "");
    if (integer.empty() && fraction.empty()) {
        form.text.append("0");
    } else {
        form.text.append(integer).append(".").append(fraction);
    }
    if (!exponent.empty()) {
        form.text.append(negativeExponent ? "e-" : "e").append(exponent);
    }
    form.significantDigits = SignificantDigits(integer, fraction);
    return true;
}

bool IsAcceptableReading(double read, double nearest, std::size_t significantDigits) {
    if (read == nearest) {
        return true;
    }
    if (std::fabs(nearest) < std::numeric_limits<double>::min() && read == 0) {
        return true;  // a magnitude too small for a double may become zero
    }
    return significantDigits > kExactDigits &&
           (read == std::nextafter(nearest, 0.0) ||
            read == std::nextafter(nearest, std::copysign(HUGE_VAL, nearest)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    static LibraryForm form;
    const bool hasNumberForm = ToLibraryForm(text, form);
    double nearest = 0;
    bool libraryOverflows = false;
    if (hasNumberForm) {
        errno = 0;
        nearest = std::strtod(form.text.c_str(), nullptr);
        libraryOverflows = errno == ERANGE && std::isinf(nearest);
    }

    double value = 0;
    try {
        value = StrToFloat(text);
    } catch (const EConvertError& failure) {
        FuzzExpect(!hasNumberForm, "a text of the number form does not convert", text);
        FuzzExpect(IsNotANumberMessage(failure.Message(), text),
                   "the conversion failure's message is not the expected one", failure.Message());
        return 0;
    } catch (const EOverflow& failure) {
        FuzzExpect(hasNumberForm, "a text without the number form overflows", text);
        FuzzExpect(libraryOverflows, "a value within the double range overflows", text);
        FuzzExpect(failure.Message() == "Floating point overflow",
                   "the overflow failure's message is not the expected one", failure.Message());
        return 0;
    }
    FuzzExpect(hasNumberForm, "a text without the number form converts", text);
    FuzzExpect(!libraryOverflows, "a value beyond the double range does not overflow", text);
    FuzzExpect(std::isfinite(value), "the reading is not finite", text);
    FuzzExpect(IsAcceptableReading(value, nearest, form.significantDigits),
               "the reading is not the nearest double", text);

    CheckShownNumber(value, FloatToStrF(value, 4, 2));
    return 0;
}
