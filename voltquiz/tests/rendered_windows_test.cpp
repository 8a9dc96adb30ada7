// Every window of the test as the pupil sees it, compared with its reference
// picture at the screen's scale (tools/setup.sh references makes them anew).
#include <gtest/gtest.h>

#include <QApplication>
#include <functional>
#include <string>
#include <vector>

#include "forms/application.h"
#include "forms/reference_picture.h"
#include "forms/testing.h"
#include "pupil.h"
#include "test_support/table_rows.h"
#include "voltquiz/core/question_bank.h"
#include "voltquiz/windows/form1.h"
#include "voltquiz/windows/form3.h"
#include "voltquiz/windows/form4.h"
#include "voltquiz/windows/pages_dlg.h"
#include "voltquiz_test.h"

namespace {

using forms::testing::Click;
using test_support::PrintTo;
// Pictures the window or box as it is now.
using Look = std::function<void(QWidget*)>;

// Play brings a freshly started program to one state and must call its Look exactly once, while
// the window is showing. Name selects the reference picture to compare with.
struct Scene {
    std::string Name;
    std::function<void(const Look&)> Play;
};

// Takes the page number as the pupil reads it, from 1, while tabs count from 0: page 10 is tab 9.
// Page 3 alone gets a chosen option, so one picture shows a marked choice.
std::function<void(const Look&)> Page(int number) {
    return [number](const Look& look) {
        pupil::BeginTest("Вера");
        pupil::ClickTab(PagesDlg->PageControl1, number - 1);
        if (number == 3) {
            Click(PagesDlg->RadioGroup2->ItemWidget(1));
        }
        look(PagesDlg->Widget());
    };
}

// Every page answered as the bank's key says.
void AnswerAllCorrectly() {
    // Moves by the tabs and leaves the last page in front, where the caller finds Button10.
    const auto groups = pupil::GroupsInPageOrder();
    for (std::size_t page = 0; page < groups.size(); ++page) {
        pupil::ClickTab(PagesDlg->PageControl1, static_cast<int>(page));
        Click(groups[page]->ItemWidget(QuestionBank()[page].CorrectOption));
    }
}

// The list is built for test registration, before a fixture has created the forms, so the lambdas
// may read Form1 and the other pointers only when played.
std::vector<Scene> Scenes() {
    std::vector<Scene> scenes{
        {"start", [](const Look& look) { look(Form1->Widget()); }},
        {"name",
         [](const Look& look) {
             Click(Form1->Button1->Widget());
             forms::testing::Type("Вера");
             look(Form4->Widget());
         }},
        {"name_missing",
         [](const Look& look) {
             Click(Form1->Button1->Widget());
             // The look is handed to AnswerBoxes because the box has to be pictured while it is
             // open; after the call it has been answered.
             forms::testing::AnswerBoxes([] { Click(Form4->Button1->Widget()); }, 10000, look);
         }},
        {"result_grade2",
         [](const Look& look) {
             pupil::BeginTest("Вера");
             // Jumps to the last page with nothing chosen, which gives the lowest grade.
             pupil::ClickTab(PagesDlg->PageControl1, 9);
             Click(PagesDlg->Button10->Widget());
             look(Form3->Widget());
         }},
        {"result_grade5",
         [](const Look& look) {
             pupil::BeginTest("Вера");
             AnswerAllCorrectly();
             Click(PagesDlg->Button10->Widget());
             look(Form3->Widget());
         }},
    };
    for (int number = 1; number <= 10; ++number) {
        scenes.push_back({"page" + std::to_string(number), Page(number)});
    }
    return scenes;
}

using Rendered = VoltquizTestWithParam<Scene>;

TEST_P(Rendered, LooksAsItsReference) {
    QApplication::setCursorFlashTime(0);  // a steady caret, so every picture shows it
    // Without this count a scene whose step failed before its look would compare nothing and still
    // pass.
    int looks = 0;
    // RunLoop is used directly because the scenes leave their window open; Terminate below ends
    // the program for them.
    forms::testing::RunLoop([&] {
        GetParam().Play([&](QWidget* window) {
            ++looks;
            forms::testing::Settle();
            forms::testing::ExpectLooksAsReference(window, forms::testing::PictureOf(window),
                                                   OHMKIT_REFERENCES, GetParam().Name);
        });
        Application->Terminate();
    });
    EXPECT_EQ(looks, 1) << "the scene did not reach its window";
}

INSTANTIATE_TEST_SUITE_P(EachWindow, Rendered, ::testing::ValuesIn(Scenes()),
                         test_support::RowName());

}  // namespace
