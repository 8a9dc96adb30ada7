/*
 * Runs Compute and CheckFieldsFilled directly on tables of field texts, with no window involved.
 * Each parameterised suite takes one kind of row: calculations that end in a result line, zero
 * divisors, failures thrown as exceptions, and the check for empty fields. The ordinary
 * calculations come from CalculationCases(), which the window tests run too, while the rows
 * written out here cover the edges of reading, dividing and overflowing. Expected texts are
 * compared whole, so a change to a prefix or message has to be made in these tables as well.
 */
#include "wirecalc/core/calculation.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "calculation_cases.h"
#include "test_support/table_rows.h"
#include "wirecalc/core/e_convert_error.h"
#include "wirecalc/core/e_overflow.h"

namespace {

using test_support::PrintTo;

// Reads as a finite double on its own, but its square is 10^400, past the double limit of about
// 1,8 * 10^308. Used for both factors, it makes the overflow come from the calculation and not
// from reading a field.
const std::string kTenTo200 = "1" + std::string(200, '0');

// Texts in the order Compute reads them. Which one is the divisor depends on the mode: the zero
// rows below put it in Field3 for Resistivity and Length, and in Field1 for Area and Resistance.
struct FieldTexts {
    std::string Field1;
    std::string Field2;
    std::string Field3;
};

CalcOutcome ComputeWith(CalcMode mode, const FieldTexts& fields) {
    return Compute(mode, fields.Field1, fields.Field2, fields.Field3);
}

class ComputeShowsResult : public testing::TestWithParam<CalculationCase> {};

TEST_P(ComputeShowsResult, WithTheModePrefix) {
    const CalculationCase& row = GetParam();
    const CalcOutcome outcome = Compute(row.Mode, row.Field1, row.Field2, row.Field3);
    EXPECT_EQ(outcome.Kind, CalcOutcomeKind::ResultLine);
    EXPECT_EQ(outcome.Text, row.ResultLine);
}

// Table and Pasted feed the same test body, and gtest needs their prefixes to differ. The first
// Pasted row has a product of about 3,6 * 10^308, beyond a double, and only the division by 2
// brings it back, so it fails if the product is rounded to a double too early.
INSTANTIATE_TEST_SUITE_P(Table, ComputeShowsResult, testing::ValuesIn(CalculationCases()),
                         test_support::RowName());
// Pasted, not typed: the key rule lets no pupil type the exponent.
INSTANTIATE_TEST_SUITE_P(
    Pasted, ComputeShowsResult,
    testing::Values(CalculationCase{"LargestDoubleDoubledThenHalved", CalcMode::Resistivity,
                                    "1,7976931348623157e308", "2", "2",
                                    "Удельное сопротивление: 1,798E308"},
                    // (2^55 - 3) * 2^969, a quotient above the largest
                    // double that still rounds down to it.
                    CalculationCase{"JustBelowTheOverflowLimit", CalcMode::Resistivity, "5",
                                    "7205759403792793", "2,004168360008973e-292",
                                    "Удельное сопротивление: 1,798E308"}),
    test_support::RowName());

struct ZeroCase {
    const char* Name;
    CalcMode Mode;
    FieldTexts Fields;
    const char* Message;
};

class ComputeRefusesZeroDivisor : public testing::TestWithParam<ZeroCase> {};

TEST_P(ComputeRefusesZeroDivisor, WithTheModeMessage) {
    const CalcOutcome outcome = ComputeWith(GetParam().Mode, GetParam().Fields);
    EXPECT_EQ(outcome.Kind, CalcOutcomeKind::ZeroDivisor);
    EXPECT_EQ(outcome.Text, GetParam().Message);
}

constexpr const char* kLengthIsZero = "Длинна проводника не должна быть равна нолю.";

// The divisor is judged by the value read, not by its spelling. For "-0,00e5" the digits give 0,
// the power is 5 - 2 = 3, and 0 * 10^3 negated is -0.0, which still counts as zero. "1e-400" is a
// non-zero text, but it underflows to 0 while being read. With all fields zero the message must
// win over the undefined 0 / 0.
INSTANTIATE_TEST_SUITE_P(
    Table, ComputeRefusesZeroDivisor,
    testing::ValuesIn(std::vector<ZeroCase>{
        {"Zero", CalcMode::Resistivity, {"1", "1", "0"}, kLengthIsZero},
        {"ZeroWithDecimals", CalcMode::Resistivity, {"1", "1", "0,0"}, kLengthIsZero},
        {"Zeros", CalcMode::Resistivity, {"1", "1", "000"}, kLengthIsZero},
        {"NegativeZero", CalcMode::Resistivity, {"1", "1", "-0"}, kLengthIsZero},
        {"CommaAlone", CalcMode::Resistivity, {"1", "1", ","}, kLengthIsZero},
        {"TooSmallReadsAsZero", CalcMode::Resistivity, {"1", "1", "1e-400"}, kLengthIsZero},
        {"ZeroFactorsToo", CalcMode::Resistivity, {"0", "0", "0"}, kLengthIsZero},
        {"LengthMode",
         CalcMode::Length,
         {"1", "1", "0"},
         "Удельное сопротивление не должно быть равно нолю."},
        {"AreaMode",
         CalcMode::Area,
         {"0", "1", "1"},
         "Сопротивление проводника не должно быть равно нолю."},
        {"ResistanceMode",
         CalcMode::Resistance,
         {"-0,00e5", "1", "1"},
         "Площадь не должна быть равна нулю."},
    }),
    test_support::RowName());

// Tells which exception class a row expects: EConvertError for NotANumber, EOverflow for Overflow.
enum class Failure { NotANumber, Overflow };

struct FailureCase {
    const char* Name;
    CalcMode Mode;
    FieldTexts Fields;
    Failure Expected;
    std::string Message;
};

class ComputeFails : public testing::TestWithParam<FailureCase> {};

// The two exception classes are siblings under Exception, so the order of the handlers does not
// matter. Each handler checks the expected kind as well as the message, so a row that throws the
// wrong class fails. An exception of another type leaves the body and gtest reports it.
TEST_P(ComputeFails, WithTheFirstFailureInFieldOrder) {
    try {
        ComputeWith(GetParam().Mode, GetParam().Fields);
        FAIL() << "no failure";
    } catch (const EConvertError& error) {
        EXPECT_EQ(GetParam().Expected, Failure::NotANumber);
        EXPECT_EQ(error.Message(), GetParam().Message);
    } catch (const EOverflow& error) {
        EXPECT_EQ(GetParam().Expected, Failure::Overflow);
        EXPECT_EQ(error.Message(), GetParam().Message);
    }
}

const std::string kOverflow = "Floating point overflow";

// Rows with two bad fields pin the reading order: the earlier field decides, and a zero divisor
// counts only once all three texts have been read. The 310-digit integer is too long for the short
// path; its decimal exponent of 310 is not above kOverflowExponent, so the library's range error
// raises the overflow. "1e-320" stays a non-zero subnormal, unlike "1e-400", so 1 / 1e-320
// overflows instead of giving the zero message.
INSTANTIATE_TEST_SUITE_P(
    Table, ComputeFails,
    testing::ValuesIn(std::vector<FailureCase>{
        {"Field1BeforeZeroDivisor",
         CalcMode::Resistivity,
         {"1 2", "1", "0"},
         Failure::NotANumber,
         "'1 2' is not a valid floating point value"},
        {"Field2BeforeField3",
         CalcMode::Area,
         {"1", "5.5", "x"},
         Failure::NotANumber,
         "'5.5' is not a valid floating point value"},
        {"AllEmpty",
         CalcMode::Resistivity,
         {"", "", ""},
         Failure::NotANumber,
         "'' is not a valid floating point value"},
        {"BlanksOnly",
         CalcMode::Length,
         {"1", "  ", "1"},
         Failure::NotANumber,
         "'  ' is not a valid floating point value"},
        {"Field1OverflowBeforeField2Text",
         CalcMode::Resistivity,
         {"1e400", "x", "1"},
         Failure::Overflow,
         kOverflow},
        {"Field1TextBeforeField2Overflow",
         CalcMode::Resistivity,
         {"x", "1e400", "1"},
         Failure::NotANumber,
         "'x' is not a valid floating point value"},
        {"LongIntegerBeforeZeroDivisor",
         CalcMode::Resistivity,
         {"1" + std::string(309, '0'), "1", "0"},
         Failure::Overflow,
         kOverflow},
        {"QuotientBeyondDoubleRange",
         CalcMode::Resistivity,
         {kTenTo200, kTenTo200, "1"},
         Failure::Overflow,
         kOverflow},
        {"TinyDivisor", CalcMode::Resistance, {"1e-320", "1", "1"}, Failure::Overflow, kOverflow},
        // (2^27 + 1) * (2^27 - 1) / 2^-970 is exactly halfway between the
        // largest double and 2^1024, and so rounds to infinity.
        {"ExactlyAtTheOverflowLimit",
         CalcMode::Resistivity,
         {"134217729", "134217727", "1,0020841800044864e-292"},
         Failure::Overflow,
         kOverflow},
        {"NegativeQuotientBeyondRange",
         CalcMode::Length,
         {"-1,7976931348623157e308", "2", "1"},
         Failure::Overflow,
         kOverflow},
    }),
    test_support::RowName());

struct FilledCase {
    const char* Name;
    FieldTexts Fields;
    bool Refused;
};

class CheckFieldsFilledRule : public testing::TestWithParam<FilledCase> {};

// Comparing the optional with the text also fails when it is empty, so one check covers both
// presence and wording. The message is the same whichever field is empty.
TEST_P(CheckFieldsFilledRule, RefusesOnlyEmptyTexts) {
    const auto& fields = GetParam().Fields;
    const auto message = CheckFieldsFilled(fields.Field1, fields.Field2, fields.Field3);
    if (GetParam().Refused) {
        EXPECT_EQ(message, "Надо ввести исходные данные во все поля");
    } else {
        EXPECT_FALSE(message.has_value());
    }
}

// Passing this check does not mean a text is a number: blanks and "x" are accepted here, and
// Compute then throws EConvertError for them.
INSTANTIATE_TEST_SUITE_P(Table, CheckFieldsFilledRule,
                         testing::ValuesIn(std::vector<FilledCase>{
                             {"AllFilled", {"1", "2", "3"}, false},
                             {"BlanksAreNotEmpty", {" ", "  ", "   "}, false},
                             {"NonNumbersAreNotEmpty", {"x", ",", "1.5"}, false},
                             {"Field1Empty", {"", "2", "3"}, true},
                             {"Field2Empty", {"1", "", "3"}, true},
                             {"Field3Empty", {"1", "2", ""}, true},
                             {"AllEmpty", {"", "", ""}, true},
                         }),
                         test_support::RowName());

}  // namespace
