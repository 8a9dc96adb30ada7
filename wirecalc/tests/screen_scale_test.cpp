// Run at several device pixel ratios (see CMakeLists.txt).
#include "calculator_test.h"
#include "forms/testing.h"
#include "wirecalc/windows/form1.h"

using ScreenTest = CalculatorTest;

TEST_F(ScreenTest, TheCalculatorLiesOnTheScreenWithScrollBarsOnlyWhereNeeded) {
    RunProgram([] { forms::testing::ExpectOnScreenWithScrollBarsOnlyWhereNeeded(Form1); });
}
