// Inputs the calculation refuses: one box each, answered with OK, after which
// the window is as it was.

#include <ostream>
#include <string>
#include <vector>

#include "calculator_test.h"
#include "forms/application.h"
#include "forms/testing.h"
#include "pupil.h"
#include "test_support/table_rows.h"
#include "wirecalc/core/calc_mode.h"
#include "wirecalc/windows/form1.h"

namespace {

using test_support::PrintTo;

// The two ways to start the calculation. Button1 looks for empty fields first, while Enter in
// Edit3 goes straight to Calculate(), so an empty Edit1 gives kEmptyField by the button but a
// conversion error by Enter.
enum class Command { ButtonClick, EnterInEdit3 };

// One refused input: the switch to choose, the three field texts, how the calculation is started
// and the box expected. StopIcon is false for the plain messages about empty fields and zero
// divisors, true for conversion and overflow errors.
struct RefusalCase {
    const char* Name;
    int Switch;
    std::string Field1;
    std::string Field2;
    std::string Field3;
    Command By;
    std::string Message;
    bool StopIcon;
};

// 1e200 fits a double, but the product of two is 1e400, beyond the largest double of about
// 1.8e308. QuotientOverflow therefore overflows although each field converts.
const std::string kOneE200 = "1" + std::string(200, '0');
const std::string kEmptyField = "Надо ввести исходные данные во все поля";

// Rows that use this take their text from the mode record, so they do not pin its wording as the
// spelled-out rows do.
std::string ZeroMessageOf(CalcMode mode) {
    return std::string(ModeRecordOf(mode).ZeroMessage);
}

const std::vector<RefusalCase>& RefusalCases() {
    using enum Command;
    // The divisor is the third field for switches 1 and 2 and the first for 3 and 4. Bad text is
    // reported ahead of a zero divisor, and a lone comma counts as zero. Quoted input stands
    // between U+2068 and U+2069 unless it is empty. The NUL row splits its literal so that \0
    // before 34 is not read as the octal escape \034, and gives the length 3 + 3 + 2 = 8 so that
    // the string does not end at the first NUL.
    static const std::vector<RefusalCase> cases{
        {"EmptyFirstField", 1, "", "0,5", "100", ButtonClick, kEmptyField, false},
        {"EmptyLastField", 4, "2", "0,5", "", ButtonClick, kEmptyField, false},
        {"ZeroLength", 1, "2", "0,5", "0", ButtonClick,
         "Длинна проводника не должна быть равна нолю.", false},
        {"ZeroResistivity", 2, "2", "0,5", ",", ButtonClick, ZeroMessageOf(CalcMode::Length),
         false},
        {"ZeroResistanceUnderArea", 3, "0,0", "5", "2", EnterInEdit3, ZeroMessageOf(CalcMode::Area),
         false},
        {"ZeroArea", 4, "000", "5", "2", ButtonClick, "Площадь не должна быть равна нулю.", false},
        {"EmptyFieldByEnter", 1, "", "0,5", "100", EnterInEdit3,
         "'' is not a valid floating point value.", true},
        {"BlanksAreNotEmpty", 1, "  ", "0,5", "100", ButtonClick,
         "'\u2068  \u2069' is not a valid floating point value.", true},
        {"PastedTextBeforeZeroDivisor", 1, "1 2", "0,5", "0", ButtonClick,
         "'\u20681 2\u2069' is not a valid floating point value.", true},
        {"NulBytesShownWhole", 2, "4",
         std::string("12\0"
                     "34\0"
                     ",5",
                     8),
         "1", ButtonClick, "'\u206812\u240034\u2400,5\u2069' is not a valid floating point value.",
         true},
        {"RightToLeftOverrideStaysInItsQuote", 1, "\u202E\u05D0\u05D1 1", "1", "1", ButtonClick,
         "'\u2068\u202E\u05D0\u05D1 1\u2069' is not a valid floating point value.", true},
        {"QuotientOverflow", 1, kOneE200, kOneE200, "1", ButtonClick, "Floating point overflow.",
         true},
        {"FieldOverflowByEnter", 4, "1", "1", "1e400", EnterInEdit3, "Floating point overflow.",
         true},
    };
    return cases;
}

using RefusalTest = CalculatorTestWithParam<RefusalCase>;

TEST_P(RefusalTest, ShowsOneBoxAndChangesNothing) {
    const RefusalCase& refusal = GetParam();
    RunProgram([&] {
        pupil::ClickOn(pupil::ModeSwitch(refusal.Switch));
        pupil::TypeInto(Form1->Edit1, "4");
        pupil::TypeInto(Form1->Edit2, "5");
        pupil::TypeInto(Form1->Edit3, "2");
        pupil::ClickOn(Form1->Button1);
        // The numbers 4, 5 and 2 calculate under any switch; switch 1 gives 4 * 5 / 2 = 10.
        // Starting from a real result makes it visible if the refused input overwrites the line.
        const std::string resultLine = Form1->Label4->Caption();
        // Blanks and other texts that only pasting brings.
        Form1->Edit1->SetText(refusal.Field1);
        Form1->Edit2->SetText(refusal.Field2);
        Form1->Edit3->SetText(refusal.Field3);

        const auto boxes = forms::testing::AnswerBoxes([&] {
            if (refusal.By == Command::ButtonClick) {
                pupil::ClickOn(Form1->Button1);
            } else {
                // The click puts the focus in Edit3, so that Return reaches its key handler.
                pupil::ClickOn(Form1->Edit3);
                forms::testing::Press(Qt::Key_Return);
            }
        });

        // A fatal check, since boxes[0] below must not be read when no box came.
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].Title, Application->Title());
        EXPECT_EQ(boxes[0].Text, refusal.Message);
        EXPECT_EQ(boxes[0].StopIcon, refusal.StopIcon);
        EXPECT_TRUE(boxes[0].LeftToRight);
        EXPECT_EQ(boxes[0].Buttons, std::vector<std::string>{"OK"});
        EXPECT_EQ(Form1->Label4->Caption(), resultLine);
        EXPECT_TRUE(pupil::ModeSwitch(refusal.Switch)->Checked());
        EXPECT_EQ(Form1->Edit1->Text(), refusal.Field1);
        EXPECT_EQ(Form1->Edit2->Text(), refusal.Field2);
        EXPECT_EQ(Form1->Edit3->Text(), refusal.Field3);
    });
}

INSTANTIATE_TEST_SUITE_P(EveryKind, RefusalTest, ::testing::ValuesIn(RefusalCases()),
                         test_support::RowName());

}  // namespace
