#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/testing.h"
#include "pupil.h"
#include "voltquiz/core/question_bank.h"
#include "voltquiz/windows/form3.h"
#include "voltquiz/windows/pages_dlg.h"
#include "voltquiz_test.h"

using forms::testing::Click;
using forms::testing::Press;
using Names = std::vector<std::string>;

namespace {

// The 1-based number of the active page, 0 if none.
int ActivePageNumber() {
    TPageControl* pages = PagesDlg->PageControl1;
    for (int index = 0; index < pages->PageCount(); ++index) {
        if (pages->ActivePage() == pages->Page(index)) {
            return index + 1;
        }
    }
    return 0;
}

std::vector<int> Selections() {
    std::vector<int> selections;
    for (TRadioGroup* group : pupil::GroupsInPageOrder()) {
        selections.push_back(group->ItemIndex());
    }
    return selections;
}

}  // namespace

using PageMoves = VoltquizTest;

TEST_F(PageMoves, TabsAndCtrlTabKeepEverySelection) {
    // The bank's correct options on pages 3 and 7, so the two count whatever the key says.
    const int page3 = QuestionBank()[2].CorrectOption;
    const int page7 = QuestionBank()[6].CorrectOption;
    const std::vector<int> chosen{-1, -1, page3, -1, -1, -1, page7, -1, -1, -1};
    ExpectProgramEndsBy([&] {
        pupil::BeginTest("Коля");
        ASSERT_EQ(ActivePageNumber(), 1);
        pupil::ClickTab(PagesDlg->PageControl1, 2);
        ASSERT_EQ(ActivePageNumber(), 3);
        Click(PagesDlg->RadioGroup2->ItemWidget(page3));
        pupil::ClickTab(PagesDlg->PageControl1, 6);
        ASSERT_EQ(ActivePageNumber(), 7);
        Click(PagesDlg->RadioGroup7->ItemWidget(page7));
        pupil::ClickTab(PagesDlg->PageControl1, 2);
        EXPECT_EQ(Selections(), chosen);

        // From the tabs, Ctrl+Tab goes on; "=>" then leaves the focus on the chosen option.
        Press(Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(ActivePageNumber(), 4);
        pupil::ClickTab(PagesDlg->PageControl1, 1);
        Click(PagesDlg->Button2->Widget());
        EXPECT_EQ(ActivePageNumber(), 3);
        EXPECT_EQ(forms::testing::FocusWidget(), PagesDlg->RadioGroup2->ItemWidget(page3));
        // From inside a page Ctrl+Tab goes on as well.
        Press(Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(ActivePageNumber(), 4);

        pupil::ClickTab(PagesDlg->PageControl1, 9);
        Press(Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(ActivePageNumber(), 1) << "Ctrl+Tab on page 10 wraps to page 1";
        Press(Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(ActivePageNumber(), 10) << "Ctrl+Shift+Tab on page 1 wraps to page 10";
        EXPECT_EQ(Selections(), chosen);

        // Pages never answered count as nothing; the two correct ones count.
        Click(PagesDlg->Button10->Widget());
        EXPECT_EQ(Form3->Label2->Caption(), "20%");
        EXPECT_EQ(Form3->Label5->Caption(), "2");
        Click(Form3->Button1->Widget());
    });
    pupil::ExpectAWindowUntilTheEnd(VisibleCounts());
}
