// The faces standing in for the designs' fonts keep the captions' designed
// widths and gaps.
#include "calculator_test.h"
#include "forms/testing.h"
#include "wirecalc/windows/form1.h"

using LabelWidthsTest = CalculatorTest;

TEST_F(LabelWidthsTest, FieldCaptionsAndTheUnitKeepTheirDesignedWidthsAndGaps) {
    RunProgram([] {
        // The sans face is narrower than the designs' bitmap one: more room is harmless.
        constexpr int kNarrowerSans = 16;
        forms::testing::ExpectDesignedWidths({
            {"resistance caption", Form1->Label1, "Сопротивление проводника", 211, Form1->Edit1, 22,
             kNarrowerSans},
            {"area caption", Form1->Label2, "Площадь поперечного сечения", 232, Form1->Edit2, 1,
             kNarrowerSans},
            {"unit numerator", Form1->Label6, "Oм * мм ", 65, Form1->Label8, 0},
        });
    });
}
