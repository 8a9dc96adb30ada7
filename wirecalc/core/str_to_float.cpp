#include "wirecalc/core/str_to_float.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include "wirecalc/core/e_convert_error.h"
#include "wirecalc/core/e_overflow.h"

namespace {

// Numbers of at most this many digits, below 2^53, scaled by a power of ten that a
// double holds exactly, need no library: one correctly rounded operation gives the
// nearest double.
constexpr std::size_t kMaxExactDigits = 16;
constexpr std::uint64_t kMaxExactMantissa = std::uint64_t{1} << 53;
constexpr int kMaxExactPower = 22;
constexpr double kPowersOfTen[kMaxExactPower + 1] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                     1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                     1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
static_assert(FLT_EVAL_METHOD == 0, "double operations must round as doubles");

// Other numbers up to these sizes are copied with a point for the comma and read by
// the library; with so few digits only the exponent's sign can tell an overflow
// from an underflow.
constexpr std::size_t kShortMantissaLength = 64;
constexpr std::size_t kShortExponentLength = 5;

// For longer ones, deciding the nearest double never needs more significant digits
// than this (the exact halfway points have at most 767); the rest only count as
// "zero or not".
constexpr std::size_t kMaxSignificantDigits = 800;

// Long exponents are saturated here. It is far above any exponent a double reaches
// and above every text length the address space allows, so a saturated exponent
// plus the digits' own shift still has the right sign and size.
constexpr std::int64_t kExponentCap = 1'000'000'000'000'000;

// Decimal exponents (value = 0.d1d2... * 10^e) beyond which a long number's result
// is known without the library: overflow above, zero below.
constexpr std::int64_t kOverflowExponent = 310;
constexpr std::int64_t kUnderflowExponent = -330;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Digit runs are scanned eight bytes at a time, since long numbers are ordinary input.
// Adding 0x46 sets the top bit of a byte above '9', subtracting 0x30 that of a byte
// below '0' or from 0xB0 on; the lowest non-digit byte gets no carry or borrow from
// below, so it always shows.
const char* SkipDigits(const char* p, const char* end) {
    while (end - p >= 8) {
        std::uint64_t chunk;
        std::memcpy(&chunk, p, sizeof chunk);
        if ((((chunk + 0x4646464646464646) | (chunk - 0x3030303030303030)) & 0x8080808080808080) !=
            0) {
            break;
        }
        p += 8;
    }
    while (p != end && IsDigit(*p)) {
        ++p;
    }
    return p;
}

const char* SkipBlanks(const char* p, const char* end) {
    while (p != end && *p == ' ') {
        ++p;
    }
    return p;
}

std::string_view Between(const char* begin, const char* end) {
    return {begin, static_cast<std::size_t>(end - begin)};
}

[[noreturn]] void ThrowNotANumber(std::string_view text) {
    std::string message;
    message.reserve(text.size() + 40);
    message.append("'").append(text).append("' is not a valid floating point value");
    throw EConvertError(std::move(message), 1, text.size());
}

// A text of the number's form, taken apart.
struct NumberParts {
    std::string_view integer;   // digits before the comma
    std::string_view fraction;  // digits after the comma
    std::string_view exponent;  // the exponent's digits, possibly none
    std::string_view body;      // from the first digit or the comma to the exponent's end
    bool negative = false;
    bool negativeExponent = false;
};

std::optional<NumberParts> Split(std::string_view text) {
    NumberParts parts;
    const char* p = text.data();
    const char* const end = p + text.size();
    p = SkipBlanks(p, end);
    parts.negative = p != end && *p == '-';
    if (p != end && (*p == '+' || *p == '-')) {
        ++p;
    }
    const char* const bodyStart = p;
    p = SkipDigits(p, end);
    parts.integer = Between(bodyStart, p);
    if (p != end && *p == ',') {
        const char* const fractionStart = ++p;
        p = SkipDigits(p, end);
        parts.fraction = Between(fractionStart, p);
    }
    if (p == bodyStart) {
        return std::nullopt;
    }
    if (p != end && (*p == 'E' || *p == 'e')) {
        ++p;
        parts.negativeExponent = p != end && *p == '-';
        if (p != end && (*p == '+' || *p == '-')) {
            ++p;
        }
        const char* const exponentStart = p;
        p = SkipDigits(p, end);
        parts.exponent = Between(exponentStart, p);
    }
    parts.body = Between(bodyStart, p);
    if (SkipBlanks(p, end) != end) {
        return std::nullopt;
    }
    return parts;
}

std::uint64_t AppendDigits(std::uint64_t number, std::string_view digits) {
    for (const char digit : digits) {
        number = number * 10 + static_cast<std::uint64_t>(digit - '0');
    }
    return number;
}

std::optional<double> ReadExactly(const NumberParts& parts) {
    // From three exponent digits on the power is beyond 22 whatever the fraction.
    if (parts.integer.size() + parts.fraction.size() > kMaxExactDigits ||
        parts.exponent.size() > 2) {
        return std::nullopt;
    }
    const std::uint64_t mantissa = AppendDigits(AppendDigits(0, parts.integer), parts.fraction);
    int exponent = 0;
    for (const char digit : parts.exponent) {
        exponent = exponent * 10 + (digit - '0');
    }
    const int power =
        (parts.negativeExponent ? -exponent : exponent) - static_cast<int>(parts.fraction.size());
    if (mantissa > kMaxExactMantissa || power < -kMaxExactPower || power > kMaxExactPower) {
        return std::nullopt;
    }
    const double value = static_cast<double>(mantissa);
    return power < 0 ? value / kPowersOfTen[-power] : value * kPowersOfTen[power];
}

double ReadShort(const NumberParts& parts) {
    if (const std::optional<double> exact = ReadExactly(parts)) {
        return *exact;
    }
    if (parts.integer.empty() && parts.fraction.empty()) {
        return 0.0;  // a comma alone, which the library does not take
    }
    char buffer[kShortMantissaLength + kShortExponentLength + 8];
    for (std::size_t i = 0; i < parts.body.size(); ++i) {
        buffer[i] = parts.body[i] == ',' ? '.' : parts.body[i];
    }
    double value = 0.0;
    if (std::from_chars(buffer, buffer + parts.body.size(), value).ec ==
        std::errc::result_out_of_range) {
        if (!parts.negativeExponent) {
            throw EOverflow();
        }
        return 0.0;
    }
    return value;
}

std::string_view WithoutLeadingZeros(std::string_view digits) {
    return digits.substr(std::min(digits.find_first_not_of('0'), digits.size()));
}

// The library reads the number as "<digits>e<exponent>": its significant digits, cut
// at kMaxSignificantDigits with a final 1 standing for any non-zero digit cut off, so
// that the rounding stays exact and the buffer small.
double ReadLong(const NumberParts& parts) {
    // The significant digits run from the first non-zero digit through `head` and on
    // through `tail`; value = 0.d1d2... * 10^decimalExponent.
    std::string_view head = WithoutLeadingZeros(parts.integer);
    std::string_view tail = parts.fraction;
    std::int64_t decimalExponent = static_cast<std::int64_t>(head.size());
    if (head.empty()) {
        head = WithoutLeadingZeros(parts.fraction);
        tail = {};
        decimalExponent = -static_cast<std::int64_t>(parts.fraction.size() - head.size());
    }
    if (head.empty()) {
        return 0.0;
    }
    std::int64_t exponent = 0;
    for (const char digit : parts.exponent) {
        exponent = std::min(exponent * 10 + (digit - '0'), kExponentCap);
    }
    decimalExponent += parts.negativeExponent ? -exponent : exponent;
    if (decimalExponent > kOverflowExponent) {
        throw EOverflow();
    }
    if (decimalExponent < kUnderflowExponent) {
        return 0.0;
    }

    char buffer[kMaxSignificantDigits + 32];
    std::size_t length = 0;
    bool cutNonZero = false;
    for (const std::string_view digits : {head, tail}) {
        const std::size_t kept = std::min(digits.size(), kMaxSignificantDigits - length);
        std::copy_n(digits.data(), kept, buffer + length);
        length += kept;
        cutNonZero = cutNonZero || digits.find_first_not_of('0', kept) != std::string_view::npos;
    }
    if (cutNonZero) {
        buffer[length++] = '1';
    }
    const std::int64_t power = decimalExponent - static_cast<std::int64_t>(length);
    buffer[length++] = 'e';
    char* const bufferEnd = std::to_chars(buffer + length, buffer + sizeof buffer, power).ptr;

    double value = 0.0;
    if (std::from_chars(buffer, bufferEnd, value).ec == std::errc::result_out_of_range) {
        if (decimalExponent > 0) {
            throw EOverflow();
        }
        return 0.0;
    }
    return value;
}

}  // namespace

double StrToFloat(std::string_view text) {
    const std::optional<NumberParts> parts = Split(text);
    if (!parts) {
        ThrowNotANumber(text);
    }
    const bool isShort = parts->integer.size() + parts->fraction.size() <= kShortMantissaLength &&
                         parts->exponent.size() <= kShortExponentLength;
    const double magnitude = isShort ? ReadShort(*parts) : ReadLong(*parts);
    return parts->negative ? -magnitude : magnitude;
}
