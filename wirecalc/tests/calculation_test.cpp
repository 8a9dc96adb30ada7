// Whole calculations as a pupil makes them: the mode switch, three typed
// numbers, "Вычислить".

#include <ostream>
#include <string>
#include <vector>

#include "calculator_test.h"
#include "pupil.h"
#include "test_support/table_rows.h"
#include "wirecalc/windows/form1.h"

namespace {

using test_support::PrintTo;

struct CalculationCase {
    const char* Name;
    int Switch;
    std::string Field1;
    std::string Field2;
    std::string Field3;
    std::string ResultLine;
};

// Failures name the row.
const std::string kOneE200 = "1" + std::string(200, '0');

const std::vector<CalculationCase>& CalculationCases() {
    static const std::vector<CalculationCase> cases{
        {"Resistivity", 1, "2", "0,5", "100", "Удельное сопротивление: 0,01"},
        {"ResistivityRoundedUp", 1, "125", "1", "1000", "Удельное сопротивление: 0,13"},
        {"ResistivityZeroFactor", 1, "0", "5", "2", "Удельное сопротивление: 0,00"},
        {"ResistivityLoneCommaFactor", 1, ",", "5", "2", "Удельное сопротивление: 0,00"},
        {"ResistivityProductBeyondDouble", 1, kOneE200, kOneE200, kOneE200,
         "Удельное сопротивление: 1E200"},
        {"Length", 2, "10", "0,5", "0,017", "Длинна проводника = 294,10"},
        {"LengthCommaAtTheEnds", 2, "7", ",5", "5,", "Длинна проводника = 0,70"},
        {"Area", 3, "10", "100", "0,017", "Площадь поперечного сечения= 0,17"},
        {"Resistance", 4, "0,5", "100", "0,017", "Сопротивление проводника: 3,40"},
        {"ResistanceFourDigits", 4, "3", "12345", "1", "Сопротивление проводника: 4115,00"},
    };
    return cases;
}

using CalculationTest = CalculatorTestWithParam<CalculationCase>;

TEST_P(CalculationTest, ShowsTheResultLine) {
    const CalculationCase& calculation = GetParam();
    RunProgram([&] {
        pupil::ClickOn(pupil::ModeSwitch(calculation.Switch));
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
