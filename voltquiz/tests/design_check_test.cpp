// Every window of the test as drawn against its design table.
#include <gtest/gtest.h>

#include "forms/design_check.h"
#include "test_support/table_rows.h"
#include "voltquiz/windows/form1.h"
#include "voltquiz/windows/form3.h"
#include "voltquiz/windows/form4.h"
#include "voltquiz/windows/pages_dlg.h"

namespace forms::testing {
using test_support::PrintTo;
}  // namespace forms::testing

namespace {

using forms::testing::DesignToCheck;

// One entry per window, each pairing a design table with the name its test case goes by. Only the
// result window declares an overlap, with the reason beside it; the other entries leave that
// member at its default. The designated initialisers must keep the order in which DesignToCheck
// declares its members.
const std::vector<DesignToCheck> kWindows{
    {.Name = "Start", .Design = Form1Design},
    {.Name = "Name", .Design = Form4Design},
    {.Name = "Questions", .Design = PagesDlgDesign},
    {.Name = "Result",
     .Design = Form3Design,
     .Overlaps = {{"Label4", "Label6", 345, 1,
                   "the name's face is a line of 41 px where the design's was 39: the verdict "
                   "covers a blank row under the name's descenders"}}},
};

class DesignCheck : public ::testing::TestWithParam<DesignToCheck> {};

// Runs once per entry, so a deviation in one window does not keep the others from being checked.
TEST_P(DesignCheck, EveryControlIsDrawnAsDesigned) {
    forms::testing::ExpectDrawnAsDesigned(GetParam());
}

INSTANTIATE_TEST_SUITE_P(EachWindow, DesignCheck, ::testing::ValuesIn(kWindows),
                         test_support::RowName());

}  // namespace
