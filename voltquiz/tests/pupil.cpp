/*
 * Drives the program's windows as a user would and reads back what they show. The actions send
 * their events through Qt or the forms test helpers, and the ones written out here note the step
 * and then let the program settle, so that a caller sees the finished result. The form pointers
 * and Application are globals, so the forms must exist before these functions are called.
 */
#include "pupil.h"

#include <gtest/gtest.h>

#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWindow>

#include "forms/application.h"
#include "forms/testing.h"
#include "voltquiz/windows/form1.h"
#include "voltquiz/windows/form3.h"
#include "voltquiz/windows/form4.h"
#include "voltquiz/windows/pages_dlg.h"

namespace pupil {

std::vector<std::string> VisibleForms() {
    std::vector<std::string> names;
    for (const auto& form : Application->Forms()) {
        if (form->Visible()) {
            names.push_back(form->Name());
        }
    }
    return names;
}

// The index counts from 0, while the noted step names the page from 1. The cast is unchecked and
// relies on the page control being built on a QTabWidget.
void ClickTab(TPageControl* pages, int index) {
    QTabBar* tabs = static_cast<QTabWidget*>(pages->Widget())->tabBar();
    forms::testing::NoteStep("clicked the tab of page " + std::to_string(index + 1));
    QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(index).center());
    forms::testing::Settle();
}

// The window system's close request, the path of the title bar's close box.
void PressCloseBox(TForm* form) {
    // Qt has no window handle for a widget until its native window is created, hence the check
    // before use.
    QWindow* window = form->Widget()->windowHandle();
    ASSERT_NE(window, nullptr) << form->Name() << " was never shown";
    ASSERT_TRUE(form->Visible()) << form->Name() << " is not shown";
    forms::testing::NoteStep("pressed the close box of " + form->Name());
    window->close();
    forms::testing::Settle();
}

// Each step goes only where the one before it led.
void BeginTest(const std::string& name) {
    // A fatal failure inside a helper returns only from that helper; the macro makes this function
    // return as well, so no later step acts on the wrong window.
    ASSERT_NO_FATAL_FAILURE(forms::testing::Click(Form1->Button1->Widget()));
    ASSERT_NO_FATAL_FAILURE(forms::testing::Type(QString::fromStdString(name)));
    ASSERT_NO_FATAL_FAILURE(forms::testing::Click(Form4->Button1->Widget()));
}

std::vector<TRadioGroup*> GroupsInPageOrder() {
    // Pages 2, 3 and 4 hold RadioGroup4, RadioGroup2 and RadioGroup3; elsewhere group and page
    // numbers agree.
    return {PagesDlg->RadioGroup1, PagesDlg->RadioGroup4, PagesDlg->RadioGroup2,
            PagesDlg->RadioGroup3, PagesDlg->RadioGroup5, PagesDlg->RadioGroup6,
            PagesDlg->RadioGroup7, PagesDlg->RadioGroup8, PagesDlg->RadioGroup9,
            PagesDlg->RadioGroup10};
}

std::vector<TButton*> PageButtons() {
    return {PagesDlg->Button1, PagesDlg->Button2, PagesDlg->Button3, PagesDlg->Button4,
            PagesDlg->Button5, PagesDlg->Button6, PagesDlg->Button7, PagesDlg->Button8,
            PagesDlg->Button9, PagesDlg->Button10};
}

std::vector<std::string> ResultLabels() {
    std::vector<std::string> texts;
    for (TLabel* label : {Form3->Label1, Form3->Label2, Form3->Label3, Form3->Label4, Form3->Label5,
                          Form3->Label6}) {
        texts.push_back(label->Caption());
    }
    return texts;
}

void ExpectAWindowUntilTheEnd(const std::vector<int>& visibleCounts) {
    // Must be fatal, because back() on an empty vector is undefined.
    ASSERT_FALSE(visibleCounts.empty());
    // Leaves out the last count, which has to be 0: {1, 1, 0} passes, while {1, 0, 1, 0} fails at
    // step 1. Writing step + 1 avoids subtracting from an unsigned size.
    for (std::size_t step = 0; step + 1 < visibleCounts.size(); ++step) {
        EXPECT_GE(visibleCounts[step], 1) << "no window visible after step " << step;
    }
    EXPECT_EQ(visibleCounts.back(), 0);
}

}  // namespace pupil
