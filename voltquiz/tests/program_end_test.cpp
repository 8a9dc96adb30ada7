#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "forms/application.h"
#include "forms/testing.h"
#include "test_support/table_rows.h"
#include "voltquiz/windows/form1.h"
#include "voltquiz/windows/form3.h"
#include "voltquiz/windows/form4.h"
#include "voltquiz/windows/pages_dlg.h"
#include "voltquiz_run.h"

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
    BeginTest("Оля");
    if (stage == Stage::Result) {
        ClickTab(PagesDlg->PageControl1, 9);
        Click(PagesDlg->Button10->Widget());
    }
}

// Test names come from the case names; this keeps the parameter's bytes out of them.
class ProgramEnd : public ::testing::TestWithParam<EndCase> {};

}  // namespace

TEST_P(ProgramEnd, EndsWhenItsLastWindowGoes) {
    const EndCase& end = GetParam();
    VoltquizRun run;
    EXPECT_TRUE(run.Run([&] {
        GoTo(end.At);
        ASSERT_EQ(VisibleForms(), Names{end.Window});
        ASSERT_FALSE(Application->Terminated());
        end.End();
    })) << "the event loop must end by the pupil's last step";
    EXPECT_EQ(VisibleForms(), Names{});
    ExpectAWindowUntilTheEnd(run.VisibleCounts());
    if (end.At != Stage::Result) {
        EXPECT_TRUE(run.ResultLabelsWhenShown().empty()) << "no result without \"Результат\"";
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryWay, ProgramEnd,
    ::testing::Values(
        EndCase{"NoButton", Stage::Start, "Form1", [] { Click(Form1->Button2->Widget()); }},
        EndCase{"StartCloseBox", Stage::Start, "Form1", [] { PressCloseBox(Form1); }},
        EndCase{"NameCloseBox", Stage::Name, "Form4", [] { PressCloseBox(Form4); }},
        EndCase{"QuestionsCloseBox", Stage::Questions, "PagesDlg", [] { PressCloseBox(PagesDlg); }},
        EndCase{"ResultCloseBox", Stage::Result, "Form3", [] { PressCloseBox(Form3); }},
        EndCase{"ExitButton", Stage::Result, "Form3", [] { Click(Form3->Button1->Widget()); }}),
    test_support::RowName());
