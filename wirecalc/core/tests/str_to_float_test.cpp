/*
 * Checks StrToFloat from three sides: texts it reads, texts it refuses with EConvertError and
 * texts it answers with EOverflow. Each side is a table run by one parameterised test; separate
 * tests cover stray bytes inside digit runs and texts of millions of characters. Expected values
 * are literals, or come from std::from_chars on the same digits written with a point.
 */
#include "wirecalc/core/str_to_float.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "test_support/table_rows.h"
#include "wirecalc/core/e_convert_error.h"
#include "wirecalc/core/e_overflow.h"

namespace {

using test_support::PrintTo;

using namespace std::string_literals;

constexpr double kLargest = std::numeric_limits<double>::max();
constexpr double kSmallestSubnormal = std::numeric_limits<double>::denorm_min();
constexpr std::size_t kTenMegabytes = 10'000'000;

// Adds only the quotes around the text, so blanks, NULs and invalid UTF-8 must come back in the
// message unchanged.
std::string NotANumberMessage(const std::string& text) {
    return "'" + text + "' is not a valid floating point value";
}

// The decimal digits of 5^1075, so that "<digits>e-1075" is exactly 2^-1075, the
// point halfway between zero and the smallest subnormal.
std::string HalfOfSmallestSubnormalDigits() {
    // Lowest digit first, so a carry out of the top place is simply appended. "1" becomes "5",
    // then "52" for 25, then "521" for 125.
    std::string reversed = "1";
    for (int step = 0; step < 1075; ++step) {
        int carry = 0;
        for (char& digit : reversed) {
            // At most 9 * 5 + 4 = 49, so the carry never exceeds 4 and one further digit is enough
            // after the loop.
            const int product = (digit - '0') * 5 + carry;
            digit = static_cast<char>('0' + product % 10);
            carry = product / 10;
        }
        if (carry > 0) {
            reversed.push_back(static_cast<char>('0' + carry));
        }
    }
    return std::string(reversed.rbegin(), reversed.rend());
}

// The library's reading of the same digits written with a point, as the oracle for
// long texts.
double ReadWithPoint(const std::string& text) {
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Forty blocks of ten digits. As an integer this is beyond the range of a double, but with e-390
// it is about 7.18e9, so a reader must not overflow on the way.
std::string FourHundredDigits() {
    std::string digits;
    for (int block = 0; block < 40; ++block) {
        digits += "7182818284";
    }
    return digits;
}

struct ReadCase {
    std::string Name;
    std::string Text;
    double Value;
};

std::vector<ReadCase> ReadCases() {
    const std::string half = HalfOfSmallestSubnormalDigits();
    const std::string zeros100(100, '0');
    // Near the limits the rows follow round-half-to-even. 9007199254740993 lies midway between two
    // doubles and goes to the even one, ending in 992; a far digit more lifts it to 994. Half the
    // smallest subnormal gives 0: a hundred more zeros with e-1175 keep that value, while a final
    // 1 with e-1176 puts it just over half, so it rounds up. A million zeros after the comma and a
    // 1 make 1e-1000001, which e1000100 brings to 1e99.
    return {
        {"Integer", "12", 12},
        {"BlanksAround", " 12 ", 12},
        {"ManyBlanksAround", "    12    ", 12},
        {"PlusSign", "+1,5", 1.5},
        {"MinusSign", "-1,5", -1.5},
        {"CommaAlone", ",", 0},
        {"CommaFirst", ",5", 0.5},
        {"CommaLast", "5,", 5},
        {"Zeros", "000", 0},
        {"NegativeZero", "-0", -0.0},
        {"NegativeCommaAlone", "-,", -0.0},
        {"TypicalResistivity", "0,017", 0.017},
        {"Exponent", "1e3", 1000},
        {"CapitalExponent", "1E3", 1000},
        {"EmptyExponent", "1e", 1},
        {"EmptySignedExponent", "1e-", 1},
        {"NegativeExponent", "2,5E-1", 0.25},
        {"ExponentLeadingZeros", "1e+0003", 1000},
        {"ExponentThenBlanks", "1e3  ", 1000},
        {"CommaAloneWithExponent", ",e5", 0},
        {"CommaAloneWithLongExponent", ",e999", 0},
        {"ZeroWithLongExponent", "0e99999", 0},
        {"LargestDouble", "1,7976931348623157e308", kLargest},
        {"RoundsDownToLargest", "1,7976931348623158e308", kLargest},
        {"TieGoesToEven", "9007199254740993", 9007199254740992.0},
        {"DigitBeyondTwentyBreaksTie", "9007199254740993,000000000000000000001",
         9007199254740994.0},
        {"SmallestSubnormal", "4,9406564584124654e-324", kSmallestSubnormal},
        {"Subnormal", "1e-320", 1e-320},
        {"TooSmall", "1e-400", 0},
        {"NegativeTooSmall", "-1e-400", -0.0},
        {"BeyondExtendedRangeSmall", "1e-5000", 0},
        {"HugeNegativeExponent", "1e-99999999999999999999999999", 0},
        {"HugeExponentOfZero", "0e99999999999999999999999999", 0},
        {"SixtyFourDigitsBelowSubnormals", "0," + std::string(63, '0') + "1e-260", 0},
        {"FourHundredDigitInteger", FourHundredDigits() + "e-390",
         ReadWithPoint(FourHundredDigits() + "e-390")},
        {"FourHundredDigitFraction", "0," + FourHundredDigits(),
         ReadWithPoint("0." + FourHundredDigits())},
        {"LeadingZerosAgainstExponent", "0," + std::string(1'000'000, '0') + "1e1000100", 1e99},
        {"ExactHalfOfSmallestSubnormal", half + "e-1075", 0},
        {"HalfWithCutZeros", half + zeros100 + "e-1175", 0},
        {"HalfWithCutNonZeroDigit", half + zeros100 + "1e-1176", kSmallestSubnormal},
    };
}

class StrToFloatReads : public testing::TestWithParam<ReadCase> {};

TEST_P(StrToFloatReads, GivesTheNearestDouble) {
    const double value = StrToFloat(GetParam().Text);
    EXPECT_EQ(value, GetParam().Value);
    // -0.0 == 0.0 holds, so the comparison above cannot tell "-0" from "0"; the sign bit can.
    EXPECT_EQ(std::signbit(value), std::signbit(GetParam().Value));
}

INSTANTIATE_TEST_SUITE_P(Table, StrToFloatReads, testing::ValuesIn(ReadCases()),
                         test_support::RowName());

// Shared by the refusing and the overflowing table. The text is a std::string because a row may
// hold a NUL, where a C string would end.
struct TextCase {
    std::string Name;
    std::string Text;
};

class StrToFloatRefuses : public testing::TestWithParam<TextCase> {};

TEST_P(StrToFloatRefuses, WithTheWholeTextInTheMessage) {
    try {
        StrToFloat(GetParam().Text);
        FAIL() << "no conversion failure";
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.Message(), NotANumberMessage(GetParam().Text));
        // For "1 2" the quote starts at 1, after the opening mark, and is 3 long; for the empty
        // text its length is 0.
        EXPECT_EQ(error.Message().substr(error.QuoteStart(), error.QuoteLength()), GetParam().Text)
            << "the quote is the text";
    }
}

// Tabs, line feeds and the no-break space are refused even at the ends, where plain spaces are
// accepted. An exponent needs a digit or a comma before it: "e5" fails, while the reading table
// accepts ",e5". The literal with the NUL is split so that the 2 is not taken into the octal
// escape.
INSTANTIATE_TEST_SUITE_P(Table, StrToFloatRefuses,
                         testing::ValuesIn(std::vector<TextCase>{
                             {"Empty", ""},
                             {"BlanksOnly", "   "},
                             {"InnerBlank", "1 2"},
                             {"Point", "5.5"},
                             {"TwoCommas", "1,2,3"},
                             {"LeadingTab", "\t1"},
                             {"TrailingTab", "1\t"},
                             {"TrailingLineFeed", "1\n"},
                             {"NoBreakSpace", "\u00a012"},
                             {"SignAlone", "+"},
                             {"MinusAlone", "-"},
                             {"TwoSigns", "+-1"},
                             {"BlankAfterSign", "- 1"},
                             {"TrailingSign", "1-"},
                             {"ExponentAlone", "e5"},
                             {"SignThenExponent", "-e5"},
                             {"BlankBeforeExponent", "1 e3"},
                             {"ExponentTwoSigns", "1e+-5"},
                             {"SecondExponent", "1e5e"},
                             {"CommaInExponent", "1e2,5"},
                             {"Hexadecimal", "0x10"},
                             {"Infinity", "INF"},
                             {"NotANumber", "NAN"},
                             {"CyrillicExponentLetter", "1\u04353"},
                             {"FullwidthDigit", "\uff11"},
                             {"InvalidUtf8", "\xff\xfe"},
                             {"EmbeddedNul",
                              "1\0"s
                              "2"},
                         }),
                         test_support::RowName());

// Digit runs are scanned in blocks, so a stray byte must be seen at every place in a
// block and whatever its value.
TEST(StrToFloatFailure, AnyOtherByteInsideADigitRun) {
    for (int byte = 0; byte < 256; ++byte) {
        // These 13 characters can stand inside a number; the other 243 byte values cannot. NUL is
        // among those tested, because the string_view ends before the literal's terminator.
        if (std::string_view("0123456789,eE").find(static_cast<char>(byte)) !=
            std::string_view::npos) {
            continue;
        }
        // Places 1 to 14 of 16 keep a digit on both sides. At the ends a space would be trimmed
        // and a leading sign accepted, so no failure would follow.
        for (std::size_t place = 1; place < 15; ++place) {
            std::string text(16, '7');
            text[place] = static_cast<char>(byte);
            EXPECT_THROW(StrToFloat(text), EConvertError) << "byte " << byte << " at " << place;
        }
    }
}

TEST(StrToFloatFailure, MessageIsTheWhat) {
    try {
        StrToFloat("1 2");
        FAIL() << "no conversion failure";
    } catch (const Exception& error) {
        // Caught through the base class, whose what() must give the same words as Message().
        EXPECT_STREQ(error.what(), "'1 2' is not a valid floating point value");
    }
}

class StrToFloatOverflows : public testing::TestWithParam<TextCase> {};

TEST_P(StrToFloatOverflows, WithTheOverflowMessage) {
    try {
        StrToFloat(GetParam().Text);
        FAIL() << "no overflow failure";
    } catch (const EOverflow& error) {
        EXPECT_EQ(error.Message(), "Floating point overflow");
    }
}

// Digits and exponent count together: 64 nines with e245 come to almost 1e309, and a 1 with 400
// zeros and e-50 is 1e350. An exponent of thirty nines fits no 64-bit integer, yet must still end
// as an overflow.
INSTANTIATE_TEST_SUITE_P(Table, StrToFloatOverflows,
                         testing::ValuesIn(std::vector<TextCase>{
                             {"ThreeHundredTenDigitInteger", "1" + std::string(309, '0')},
                             {"JustAboveLargest", "1,7976931348623159e308"},
                             {"ExponentJustTooLarge", "1e309"},
                             {"Negative", "-1e309"},
                             {"BeyondExtendedRange", "1e5000"},
                             {"ExponentOfABillion", "1e1000000000"},
                             {"ExponentBeyondAnyInteger", "1e" + std::string(30, '9')},
                             {"SixtyFourDigitsAboveRange", std::string(64, '9') + "e245"},
                             {"DigitsOutweighNegativeExponent",
                              "1" + std::string(400, '0') + "e-50"},
                         }),
                         test_support::RowName());

// Texts at the size limit: each must finish in linear time without failing.
TEST(StrToFloatLongText, TenMegabytesOfDigits) {
    EXPECT_THROW(StrToFloat("1" + std::string(kTenMegabytes, '0')), EOverflow);
    const std::string zeros(kTenMegabytes, '0');
    // A 1 in place 10,000,001 after the comma is far too small and gives 0; the next line's
    // exponent of 10,000,001 lifts the same digits back to exactly 1.
    EXPECT_EQ(StrToFloat("0," + zeros + "1"), 0.0);
    EXPECT_EQ(StrToFloat("0," + zeros + "1e" + std::to_string(kTenMegabytes + 1)), 1.0);
    EXPECT_EQ(StrToFloat(zeros + "25," + zeros), 25.0);
}

TEST(StrToFloatLongText, TenMegabytesOfBlanks) {
    const std::string blanks(kTenMegabytes, ' ');
    EXPECT_EQ(StrToFloat(blanks + "5" + blanks), 5.0);
}

TEST(StrToFloatLongText, TenMegabytesOfAnyBytes) {
    std::string bytes(kTenMegabytes, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // 131 is odd, so each full run of 256 places holds every byte value once. The first byte
        // is NUL, which no number may contain.
        bytes[i] = static_cast<char>(i * 131 % 256);
    }
    try {
        StrToFloat(bytes);
        FAIL() << "no conversion failure";
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.Message(), NotANumberMessage(bytes));
    }
}

TEST(StrToFloatLongText, TenMillionDigitExponent) {
    // Leading zeros of an exponent do not count, whatever their number, so this is e5. With nines
    // instead, the sign decides between overflow and zero.
    EXPECT_EQ(StrToFloat("1e" + std::string(kTenMegabytes, '0') + "5"), 1e5);
    EXPECT_THROW(StrToFloat("1e" + std::string(kTenMegabytes, '9')), EOverflow);
    EXPECT_EQ(StrToFloat("1e-" + std::string(kTenMegabytes, '9')), 0.0);
}

}  // namespace
