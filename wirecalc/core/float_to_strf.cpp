/*
 * Formats a double with a decimal comma, limited both in significant digits and in decimals. The
 * library first yields 18 correctly rounded digits and a decimal exponent; FloatToStrF then rounds
 * those digits again to the length wanted and lays them out in fixed or exponent form. Whatever
 * rounds to nothing leaves early through ZeroText.
 */
#include "wirecalc/core/float_to_strf.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace {

constexpr int kSignificantDigits = 18;

// Longest text: sign, 18 integer digits, comma, 18 decimals; or the exponent form.
constexpr std::size_t kMaxTextLength = 64;

std::string ZeroText(int digits) {
    std::string text = "0";
    if (digits > 0) {
        text.append(",").append(static_cast<std::size_t>(digits), '0');
    }
    return text;
}

// |value| as d1...d18 and E with 10^(E-1) <= |value| < 10^E, both rounded to
// nearest by the library.
int SignificantDigits(double magnitude, char (&digits)[kSignificantDigits]) {
    char text[32];
    const char* const end = std::to_chars(text, text + sizeof text, magnitude,
                                          std::chars_format::scientific, kSignificantDigits - 1)
                                .ptr;
    // text is "d.ddddddddddddddddde+XX"
    digits[0] = text[0];
    std::copy_n(text + 2, kSignificantDigits - 1, digits + 1);
    // Skips the 19 characters of the mantissa and the 'e'. The plus sign is stepped over because
    // std::from_chars does not accept one.
    const char* const exponentStart = text + kSignificantDigits + 2;
    int exponent = 0;
    std::from_chars(exponentStart + (*exponentStart == '+' ? 1 : 0), end, exponent);
    // Shifts from d.ddd to 0.ddd notation: 294.1 is 2.941e+02, so 3 is returned, the count of
    // integer digits.
    return exponent + 1;
}

}  // namespace

std::string FloatToStrF(double value, int precision, int digits) {
    if (precision < 1 || precision > kSignificantDigits || digits < 0 ||
        digits > kSignificantDigits) {
        throw std::invalid_argument("FloatToStrF: precision or digits out of range");
    }
    if (!std::isfinite(value)) {
        throw std::invalid_argument("FloatToStrF: the value is not finite");
    }
    if (value == 0.0) {
        return ZeroText(digits);
    }

    char significant[kSignificantDigits];
    int exponent = SignificantDigits(std::fabs(value), significant);
    // Digits up to the last decimal place, capped by precision: 0.017 with 2 decimals has exponent
    // -1 and keeps 1 digit.
    const int keep = std::min(exponent + digits, precision);
    // Zero is let through, as the first digit can still round up: 0.007 with 2 decimals keeps none
    // and becomes "0,01".
    if (keep < 0) {
        return ZeroText(digits);
    }

    char kept[kSignificantDigits];
    int count = keep;
    std::copy_n(significant, count, kept);
    // Rounds halves away from zero. With all 18 digits kept there is no next digit to read.
    if (keep < kSignificantDigits && significant[keep] >= '5') {
        int place = count - 1;
        while (place >= 0 && kept[place] == '9') {
            kept[place--] = '0';
        }
        if (place >= 0) {
            ++kept[place];
        } else {
            // Every kept digit was 9, or none was kept. The raised exponent can change the form:
            // 9999.75 at precision 4 becomes "1E04".
            kept[0] = '1';
            count = 1;
            ++exponent;
        }
    }
    while (count > 0 && kept[count - 1] == '0') {
        --count;
    }
    if (count == 0) {
        return ZeroText(digits);
    }

    char text[kMaxTextLength];
    char* out = text;
    // Written only after the zero exits, so -0.001 with 2 decimals gives "0,00" without a minus.
    if (value < 0) {
        *out++ = '-';
    }
    if (exponent <= precision) {
        // Supplies zeros on both sides of the kept digits: after the comma in small numbers, and
        // where trailing zeros were stripped.
        auto digitAt = [&](int index) { return index >= 0 && index < count ? kept[index] : '0'; };
        if (exponent <= 0) {
            *out++ = '0';
        }
        for (int index = 0; index < exponent; ++index) {
            *out++ = digitAt(index);
        }
        if (digits > 0) {
            *out++ = ',';
        }
        for (int place = 0; place < digits; ++place) {
            *out++ = digitAt(exponent + place);
        }
    } else {
        *out++ = kept[0];
        if (count > 1) {
            *out++ = ',';
            out = std::copy_n(kept + 1, count - 1, out);
        }
        *out++ = 'E';
        // Pads to two exponent digits. No negative exponent arrives here, since exponent exceeds
        // precision, which is at least 1.
        if (exponent - 1 < 10) {
            *out++ = '0';
        }
        out = std::to_chars(out, text + sizeof text, exponent - 1).ptr;
    }
    return std::string(text, out);
}
