/*
 * Ends the program in six ways, from the start window to the result, and checks that it really
 * stops and is not left running without a window. GoTo brings the program to the case's stage, the
 * case's own action ends it, and the checks after the run look at the forms and at the window
 * counts recorded on the way.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "forms/application.h"
#include "forms/testing.h"
#include "pupil.h"
#include "test_support/table_rows.h"
#include "voltquiz/windows/form1.h"
#include "voltquiz/windows/form3.h"
#include "voltquiz/windows/form4.h"
#include "voltquiz/windows/pages_dlg.h"
#include "voltquiz_test.h"

using forms::testing::Click;
using Names = std::vector<std::string>;

namespace {

using test_support::PrintTo;

// How far into the road the pupil goes before ending the program.
enum class Stage { Start, Name, Questions, Result };

struct EndCase {
    const char* Name;
    Stage At;
    std::string Window;  // the one window visible just before the end
    // The form pointers are read when this is called, not when the table is built, which happens
    // at test registration, before any test has run.
    std::function<void()> End;
};

void GoTo(Stage stage) {
    if (stage == Stage::Start) {
        return;
    }
    if (stage == Stage::Name) {
        Click(Form1->Button1->Widget());
        return;
    }
    // Shared by the last two stages: the questions window is where the road to the result begins.
    pupil::BeginTest("Оля");
    if (stage == Stage::Result) {
        pupil::ClickTab(PagesDlg->PageControl1, 9);
        Click(PagesDlg->Button10->Widget());
    }
}

class ProgramEnd : public VoltquizTestWithParam<EndCase> {};

}  // namespace

TEST_P(ProgramEnd, EndsWhenItsLastWindowGoes) {
    const EndCase& end = GetParam();
    ExpectProgramEndsBy([&] {
        GoTo(end.At);
        // Compares the complete list, so a window that should have been hidden on the way fails
        // here as well as a missing one.
        ASSERT_EQ(pupil::VisibleForms(), Names{end.Window});
        // Makes sure that it is the action below that ends the program, not a step on the way to
        // it.
        ASSERT_FALSE(Application->Terminated());
        end.End();
    });
    EXPECT_EQ(pupil::VisibleForms(), Names{});
    pupil::ExpectAWindowUntilTheEnd(VisibleCounts());
    if (end.At != Stage::Result) {
        EXPECT_TRUE(ResultLabelsWhenShown().empty()) << "no result without \"Результат\"";
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryWay, ProgramEnd,
    ::testing::Values(
        EndCase{"NoButton", Stage::Start, "Form1", [] { Click(Form1->Button2->Widget()); }},
        EndCase{"StartCloseBox", Stage::Start, "Form1", [] { pupil::PressCloseBox(Form1); }},
        EndCase{"NameCloseBox", Stage::Name, "Form4", [] { pupil::PressCloseBox(Form4); }},
        EndCase{"QuestionsCloseBox", Stage::Questions, "PagesDlg",
                [] { pupil::PressCloseBox(PagesDlg); }},
        EndCase{"ResultCloseBox", Stage::Result, "Form3", [] { pupil::PressCloseBox(Form3); }},
        EndCase{"ExitButton", Stage::Result, "Form3", [] { Click(Form3->Button1->Widget()); }}),
    test_support::RowName());
