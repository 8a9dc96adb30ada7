// Every way out ends the running program at once, whatever the fields hold.

#include <QWidget>
#include <functional>
#include <ostream>
#include <string>

#include "calculator_test.h"
#include "forms/testing.h"
#include "pupil.h"
#include "test_support/table_rows.h"
#include "wirecalc/windows/form1.h"

namespace {

using test_support::PrintTo;

// The steps are a function because the rows are built before SetUp has created the forms; Form1 is
// looked up only when the steps run.
struct ExitCase {
    const char* Name;
    std::function<void()> PupilActs;
};

// The text stands in the field before Escape comes, so an unfinished entry such as a lone comma
// must not hold the program back.
void EscapeFrom(int field, const QString& typed) {
    pupil::TypeInto(pupil::Field(field), typed);
    forms::testing::Press(Qt::Key_Escape);
}

// Focus is set directly, since a click on this button would already end the program before the key
// is pressed.
void PressOnExitButton(Qt::Key key) {
    pupil::TypeInto(Form1->Edit1, "5");
    Form1->BitBtn1->SetFocus();
    forms::testing::Press(key);
}

using ExitTest = CalculatorTestWithParam<ExitCase>;

TEST_P(ExitTest, EndsTheProgram) {
    ExpectProgramEndsBy(GetParam().PupilActs);
    // The loop has returned but TearDown has not run yet, so Application and Form1 can still be
    // asked.
    EXPECT_TRUE(Application->Terminated());
    EXPECT_FALSE(Form1->Visible());
}

// The rows cover Escape from fields and from a switch, the exit button by mouse and by keys, and
// closing the window itself.
INSTANTIATE_TEST_SUITE_P(
    WaysOut, ExitTest,
    ::testing::Values(ExitCase{"EscapeInEmptyEdit1", [] { EscapeFrom(1, ""); }},
                      ExitCase{"EscapeInEdit2WithANumber", [] { EscapeFrom(2, "12,5"); }},
                      ExitCase{"EscapeInEdit3WithALoneComma", [] { EscapeFrom(3, ","); }},
                      ExitCase{"EscapeOnASwitch",
                               [] {
                                   pupil::ClickOn(Form1->RadioButton3);
                                   forms::testing::Press(Qt::Key_Escape);
                               }},
                      ExitCase{"ClickOnExit", [] { pupil::ClickOn(Form1->BitBtn1); }},
                      ExitCase{"EnterOnExit", [] { PressOnExitButton(Qt::Key_Return); }},
                      ExitCase{"SpaceOnExit", [] { PressOnExitButton(Qt::Key_Space); }},
                      ExitCase{"CloseBox", [] { Form1->Widget()->close(); }}),
    test_support::RowName());

}  // namespace
