// Run at several device pixel ratios (see CMakeLists.txt).
#include "calculator_test.h"
#include "forms/testing.h"
#include "wirecalc/windows/form1.h"

using ScreenTest = CalculatorTest;

TEST_F(ScreenTest, TheCalculatorLiesOnTheScreenWithScrollBarsOnlyWhereNeeded) {
    RunProgram([] { forms::testing::ExpectOnScreenWithScrollBarsOnlyWhereNeeded(Form1); });
}

// What a magnifier that follows the focus, or a screen reader's review,
// takes from each control: its place and size on the screen.
TEST_F(ScreenTest, EveryControlTellsAssistiveToolsWhereItIsOnTheScreen) {
    RunProgram([] { forms::testing::ExpectAccessibleRectsOnTheScreen(Form1); });
}
