/*
 * Checks the shown form of numbers in three ways: exact texts for chosen values, arguments that
 * must be refused, and a round trip over random values. The round trip depends on StrToFloat as
 * well, so a failure there can come from either function. All the successful calls use 4
 * significant digits and 2 decimals.
 */
#include "wirecalc/core/float_to_strf.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "test_support/table_rows.h"
#include "wirecalc/core/str_to_float.h"

namespace {

using test_support::PrintTo;

struct ShowCase {
    const char* Name;
    double Value;
    const char* Shown;
};

class FloatToStrFShows : public testing::TestWithParam<ShowCase> {};

TEST_P(FloatToStrFShows, FourSignificantTwoDecimals) {
    EXPECT_EQ(FloatToStrF(GetParam().Value, 4, 2), GetParam().Shown);
}

INSTANTIATE_TEST_SUITE_P(Table, FloatToStrFShows,
                         testing::ValuesIn(std::vector<ShowCase>{
                             {"One", 1, "1,00"},
                             {"TwoAndAHalf", 2.5, "2,50"},
                             {"OneEighthRoundsAway", 0.125, "0,13"},
                             {"MinusOneEighthRoundsAway", -0.125, "-0,13"},
                             {"OneThird", 1.0 / 3, "0,33"},
                             {"HalfHundredthRoundsUp", 0.005, "0,01"},
                             {"BelowHalfHundredth", 0.0049, "0,00"},
                             {"NegativeRoundsToNothing", -0.004, "0,00"},
                             {"ThreeIntegerDigits", 123.456, "123,50"},
                             {"CarryToFourIntegerDigits", 999.96, "1000,00"},
                             {"FourIntegerDigits", 1234.56, "1235,00"},
                             {"JustBelowCarry", 9999.49, "9999,00"},
                             {"CarryIntoExponentForm", 9999.5, "1E04"},
                             {"TrailingZerosDropped", 12000, "1,2E04"},
                             {"FiveIntegerDigits", 12345, "1,235E04"},
                             {"NineIntegerDigits", 123456789, "1,235E08"},
                             {"ThreeDigitExponent", 1.5e100, "1,5E100"},
                             {"LargestDouble", std::numeric_limits<double>::max(), "1,798E308"},
                             {"LowestDouble", std::numeric_limits<double>::lowest(), "-1,798E308"},
                             {"NegativeExponentForm", -12345, "-1,235E04"},
                             {"NinesCarryToNextExponent", 99999, "1E05"},
                             {"TwoDigitExponent", 1e10, "1E10"},
                             {"NegativeZero", -0.0, "0,00"},
                             {"SmallestSubnormal", std::numeric_limits<double>::denorm_min(),
                              "0,00"},
                             {"TinyNegative", -1e-300, "0,00"},
                             {"BelowHundredthRoundsUp", 0.00999, "0,01"},
                             {"CarryToOne", 0.996, "1,00"},
                             // The double nearest 1,005 lies below it, and its digits decide.
                             {"DoubleBelowDecimalHalf", 1.005, "1,00"},
                         }),
                         test_support::RowName());

TEST(FloatToStrFArguments, OnlyFiniteValuesAndDigitCountsInRange) {
    EXPECT_THROW(FloatToStrF(std::numeric_limits<double>::infinity(), 4, 2), std::invalid_argument);
    EXPECT_THROW(FloatToStrF(std::numeric_limits<double>::quiet_NaN(), 4, 2),
                 std::invalid_argument);
    // Precision 0 and digits -1 each lie one step below the lowest value allowed.
    EXPECT_THROW(FloatToStrF(1, 0, 2), std::invalid_argument);
    EXPECT_THROW(FloatToStrF(1, 4, -1), std::invalid_argument);
}

// A shown text reads back through StrToFloat and shows the same again. Values stay
// below 1e308: the top of the range shows as 1,798E308, which is above the largest
// double and so does not read back.
TEST(FloatToStrFRoundTrip, ShownTextReadsBackUnchanged) {
    // The fixed seed repeats the same values on each run, so a failure can be reproduced.
    std::mt19937_64 bits(20240101);
    int checked = 0;
    while (checked < 4000) {
        double value = 0;
        if (checked % 2 == 0) {
            // Random bits reach the whole exponent range, including infinities and NaNs, which the
            // check below filters out.
            value = std::bit_cast<double>(bits());
        } else {
            // Magnitudes from 1e-5 to 1e8, where the fixed form and its carries live.
            const double mantissa = 1.0 + static_cast<double>(bits() >> 12) / 0x1p52;
            // The cast comes before the subtraction, because an unsigned 3 - 17 would wrap around.
            // The exponent runs from -17 to 26 and the mantissa from 1 to just under 2.
            const int exponent = static_cast<int>(bits() % 44) - 17;
            value = std::ldexp(bits() % 2 == 0 ? mantissa : -mantissa, exponent);
        }
        if (!std::isfinite(value) || std::fabs(value) >= 1e308) {
            continue;
        }
        // Counted only once a value is accepted. A skipped value leaves the count, and so its
        // parity, unchanged, and the same kind of value is drawn again.
        ++checked;
        const std::string shown = FloatToStrF(value, 4, 2);
        // Texts are compared, not values, because showing loses digits: 123.456 shows as 123,50,
        // which reads back as 123.5 and shows as 123,50 again.
        ASSERT_EQ(FloatToStrF(StrToFloat(shown), 4, 2), shown)
            << "value " << std::hexfloat << value;
    }
}

}  // namespace
