// Whole calculations as a pupil makes them: the mode switch, three typed
// numbers, "Вычислить".

#include <ostream>
#include <string>
#include <vector>

#include "calculation_cases.h"
#include "calculator_test.h"
#include "pupil.h"
#include "test_support/table_rows.h"
#include "wirecalc/windows/form1.h"

namespace {

using test_support::PrintTo;

// The switches stand in the order of the modes, RadioButton1 for the first.
int SwitchOf(CalcMode mode) {
    return static_cast<int>(mode) + 1;
}

using CalculationTest = CalculatorTestWithParam<CalculationCase>;

TEST_P(CalculationTest, ShowsTheResultLine) {
    const CalculationCase& calculation = GetParam();
    RunProgram([&] {
        pupil::ClickOn(pupil::ModeSwitch(SwitchOf(calculation.Mode)));
        pupil::TypeInto(Form1->Edit1, QString::fromStdString(calculation.Field1));
        pupil::TypeInto(Form1->Edit2, QString::fromStdString(calculation.Field2));
        pupil::TypeInto(Form1->Edit3, QString::fromStdString(calculation.Field3));

        pupil::ClickOn(Form1->Button1);

        EXPECT_EQ(Form1->Label4->Caption(), calculation.ResultLine);
        EXPECT_EQ(Form1->Edit1->Text(), calculation.Field1);
        EXPECT_EQ(Form1->Edit2->Text(), calculation.Field2);
        EXPECT_EQ(Form1->Edit3->Text(), calculation.Field3);
    });
}

INSTANTIATE_TEST_SUITE_P(Modes, CalculationTest, ::testing::ValuesIn(CalculationCases()),
                         test_support::RowName());

}  // namespace
