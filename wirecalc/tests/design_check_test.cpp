// Both windows of the calculator as drawn against their design tables.
#include <gtest/gtest.h>

#include "forms/design_check.h"
#include "test_support/table_rows.h"
#include "wirecalc/windows/form1.h"
#include "wirecalc/windows/form2.h"

namespace forms::testing {
using test_support::PrintTo;
}  // namespace forms::testing

namespace {

using forms::testing::DesignToCheck;

// Each overlap entry names two controls and ends with the reason they may overlap. The Help row
// lists none, so its Overlaps keeps its default. Designated initialisers must follow the order in
// which the members are declared.
const std::vector<DesignToCheck> kWindows{
    {.Name = "Calculator",
     .Design = Form1Design,
     .Overlaps =
         {
             {"Button1", "BitBtn1", 97, 1, "the two buttons are stacked with a row in common"},
             {"Label3", "Edit3", 40, 17, "the fixed-size caption of the third field runs under it"},
             {"Label6", "Label9", 4, 11, "the square mark after a short numerator stands on it"},
             {"Label4", "GroupBox1", 9, 13,
              "the empty result line, as long as designed, ends under the unit frame"},
         }},
    {.Name = "Help", .Design = Form2Design},
};

// The row type belongs to forms::testing, which is why PrintTo is brought into that namespace
// above: gtest looks for a printer there.
class DesignCheck : public ::testing::TestWithParam<DesignToCheck> {};

TEST_P(DesignCheck, EveryControlIsDrawnAsDesigned) {
    forms::testing::ExpectDrawnAsDesigned(GetParam());
}

INSTANTIATE_TEST_SUITE_P(EachWindow, DesignCheck, ::testing::ValuesIn(kWindows),
                         test_support::RowName());

}  // namespace
