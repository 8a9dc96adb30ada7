// Tab and Shift+Tab go round the window's tab stops; of the four switches
// only the checked one is a stop.

#include <ostream>
#include <string>
#include <vector>

#include "calculator_test.h"
#include "forms/testing.h"
#include "pupil.h"
#include "test_support/table_rows.h"
#include "wirecalc/windows/form1.h"

namespace {

using test_support::PrintTo;

struct TabCase {
    const char* Name;
    int Switch;
    // From the checked switch round to it again.
    std::vector<std::string> Forwards;
};

class TabOrderTest : public CalculatorTestWithParam<TabCase> {
protected:
    // The focus from the checked switch on, one key after the other.
    std::vector<std::string> FocusRound(Qt::Key key, Qt::KeyboardModifiers modifiers) {
        std::vector<std::string> seen;
        RunProgram([&] {
            pupil::ClickOn(pupil::ModeSwitch(GetParam().Switch));
            seen.push_back(pupil::FocusedControlName());
            for (std::size_t step = 1; step < GetParam().Forwards.size(); ++step) {
                forms::testing::Press(key, modifiers);
                seen.push_back(pupil::FocusedControlName());
            }
        });
        return seen;
    }
};

TEST_P(TabOrderTest, TabGoesForwards) {
    EXPECT_EQ(FocusRound(Qt::Key_Tab, Qt::NoModifier), GetParam().Forwards);
}

TEST_P(TabOrderTest, ShiftTabGoesBackwards) {
    const std::vector<std::string> backwards(GetParam().Forwards.rbegin(),
                                             GetParam().Forwards.rend());
    EXPECT_EQ(FocusRound(Qt::Key_Backtab, Qt::ShiftModifier), backwards);
}

INSTANTIATE_TEST_SUITE_P(CheckedSwitch, TabOrderTest,
                         ::testing::Values(TabCase{"RadioButton1",
                                                   1,
                                                   {"RadioButton1", "Edit1", "Edit2", "Button1",
                                                    "Edit3", "BitBtn1", "RadioButton1"}},
                                           TabCase{"RadioButton4",
                                                   4,
                                                   {"RadioButton4", "Edit3", "BitBtn1", "Edit1",
                                                    "Edit2", "Button1", "RadioButton4"}}),
                         test_support::RowName());

}  // namespace
