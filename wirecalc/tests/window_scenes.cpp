/*
 * Drives the calculator by mouse and keys to a given state, then hands the window or box to the
 * caller's look. Scenes read Form1 only while they play, so the list can be built before the
 * window exists, but playing one needs it created.
 */
#include "window_scenes.h"

#include "forms/testing.h"
#include "pupil.h"
#include "wirecalc/windows/form1.h"

namespace scenes {
namespace {

// The mode's switch, three numbers and "Вычислить".
std::function<void(const Look&)> Calculated(int modeSwitch) {
    return [modeSwitch](const Look& look) {
        pupil::ClickOn(pupil::ModeSwitch(modeSwitch));
        pupil::TypeInto(Form1->Edit1, "2");
        pupil::TypeInto(Form1->Edit2, "3");
        pupil::TypeInto(Form1->Edit3, "4,5");
        pupil::ClickOn(Form1->Button1);
        look(Form1->Widget());
    };
}

}  // namespace

const std::vector<Scene>& WindowScenes() {
    // Built on the first call and kept, so the returned reference stays valid until the program
    // ends.
    static const std::vector<Scene> scenes{
        {"start", [](const Look& look) { look(Form1->Widget()); }},
        {"resistivity", Calculated(1)},
        {"length", Calculated(2)},
        {"area", Calculated(3)},
        {"resistance", Calculated(4)},
        {"number_selected",
         [](const Look& look) {
             pupil::TypeInto(Form1->Edit1, "2,5");
             // The caret stands behind the typed "2,5", so Shift+Home selects all three
             // characters.
             forms::testing::Press(Qt::Key_Home, Qt::ShiftModifier);
             look(Form1->Widget());
         }},
        {"empty_field",
         [](const Look& look) {
             // Here look goes to AnswerBoxes, to picture the box instead of Form1.
             forms::testing::AnswerBoxes([] { pupil::ClickOn(Form1->Button1); }, 10000, look);
         }},
        {"failure_report",
         [](const Look& look) {
             pupil::TypeInto(Form1->Edit2, "3");
             pupil::TypeInto(Form1->Edit3, "4");
             forms::testing::AnswerBoxes([] { forms::testing::Press(Qt::Key_Return); }, 10000,
                                         look);
         }},
    };
    return scenes;
}

}  // namespace scenes
