#include "wirecalc/core/calc_mode.h"

#include <gtest/gtest.h>

#include <string>

#include "wirecalc/core/start_captions.h"

namespace {

// The unit texts mix a Latin O with Cyrillic letters on purpose; a retyped text
// would look the same and differ in its bytes.
TEST(CalcModeCaptions, LookAlikeLettersKeepTheirAlphabet) {
    EXPECT_EQ(kStartCaptions.UnitCaptions[0], "O\u043c * \u043c\u043c ");
    EXPECT_EQ(ModeRecordOf(CalcMode::Resistivity).UnitCaptions[0], " O\u043c * \u043c\u043c ");
    EXPECT_EQ(ModeRecordOf(CalcMode::Resistance).UnitCaptions[0], "\u041e\u043c");
}

TEST(CalcModeCaptions, StartResultLineIsSixtyBlanks) {
    EXPECT_EQ(kStartCaptions.ResultLine, std::string(60, ' '));
}

TEST(CalcModeCaptions, EveryResultPrefixEndsInOneBlank) {
    for (const CalcMode mode :
         {CalcMode::Resistivity, CalcMode::Length, CalcMode::Area, CalcMode::Resistance}) {
        const std::string_view prefix = ModeRecordOf(mode).ResultPrefix;
        EXPECT_TRUE(prefix.ends_with(" ") && !prefix.ends_with("  ")) << prefix;
    }
}

}  // namespace
