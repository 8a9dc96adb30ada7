/*
 * Builds a list of named scenes, each a stored function that plays the program from its start
 * window to one state and then hands the widget to the caller's look. Building the list clicks
 * nothing; the window pointers are read only when a scene is played. Each scene expects the start
 * window in front, so it needs a fresh run, and it leaves the program running for the caller to
 * end.
 */
#include "window_scenes.h"

#include "forms/testing.h"
#include "pupil.h"
#include "voltquiz/core/question_bank.h"
#include "voltquiz/windows/form1.h"
#include "voltquiz/windows/form3.h"
#include "voltquiz/windows/form4.h"
#include "voltquiz/windows/pages_dlg.h"

namespace scenes {
namespace {

using forms::testing::Click;

std::function<void(const Look&)> Page(int number) {
    return [number](const Look& look) {
        pupil::BeginTest("Вера");
        pupil::ClickTab(PagesDlg->PageControl1, number - 1);
        // Page 3 holds RadioGroup2 and is pictured with its second option chosen.
        if (number == 3) {
            Click(PagesDlg->RadioGroup2->ItemWidget(1));
        }
        look(PagesDlg->Widget());
    };
}

// Every page answered as the bank's key says.
void AnswerAllCorrectly() {
    // Page order matches the bank's order, which the group numbers do not: page 2 has RadioGroup4.
    // The loop ends on the last page, leaving Button10 ready to click.
    const auto groups = pupil::GroupsInPageOrder();
    for (std::size_t page = 0; page < groups.size(); ++page) {
        pupil::ClickTab(PagesDlg->PageControl1, static_cast<int>(page));
        Click(groups[page]->ItemWidget(QuestionBank()[page].CorrectOption));
    }
}

}  // namespace

std::vector<Scene> WindowScenes() {
    std::vector<Scene> scenes{
        {"start", [](const Look& look) { look(Form1->Widget()); }},
        {"name",
         [](const Look& look) {
             Click(Form1->Button1->Widget());
             forms::testing::Type("Вера");
             look(Form4->Widget());
         }},
        {"name_selected",
         [](const Look& look) {
             Click(Form1->Button1->Widget());
             forms::testing::Type("Вера");
             // The cursor stands after the typed name, so Shift+Home selects all of it.
             forms::testing::Press(Qt::Key_Home, Qt::ShiftModifier);
             look(Form4->Widget());
         }},
        {"name_missing",
         [](const Look& look) {
             Click(Form1->Button1->Widget());
             // The empty name brings up a message box, so look goes to AnswerBoxes to picture the
             // box instead of a form.
             forms::testing::AnswerBoxes([] { Click(Form4->Button1->Widget()); }, 10000, look);
         }},
        {"result_grade2",
         [](const Look& look) {
             pupil::BeginTest("Вера");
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

}  // namespace scenes
