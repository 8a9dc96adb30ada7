// The calculator as the pupil sees it, in each mode with a result and with
// its two kinds of box, compared with reference pictures at the screen's scale
// (tools/setup.sh references makes them anew).
#include <gtest/gtest.h>

#include <QApplication>
#include <functional>
#include <string>
#include <vector>

#include "calculator_test.h"
#include "forms/application.h"
#include "forms/reference_picture.h"
#include "forms/testing.h"
#include "pupil.h"
#include "test_support/table_rows.h"
#include "wirecalc/windows/form1.h"

namespace {

using test_support::PrintTo;
// Pictures the window or box as it is now.
using Look = std::function<void(QWidget*)>;

struct Scene {
    std::string Name;
    std::function<void(const Look&)> Play;
};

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

const std::vector<Scene> kScenes{
    {"resistivity", Calculated(1)},
    {"length", Calculated(2)},
    {"area", Calculated(3)},
    {"resistance", Calculated(4)},
    {"empty_field",
     [](const Look& look) {
         forms::testing::AnswerBoxes([] { pupil::ClickOn(Form1->Button1); }, 10000, look);
     }},
    {"failure_report",
     [](const Look& look) {
         pupil::TypeInto(Form1->Edit2, "3");
         pupil::TypeInto(Form1->Edit3, "4");
         forms::testing::AnswerBoxes([] { forms::testing::Press(Qt::Key_Return); }, 10000, look);
     }},
};

using Rendered = CalculatorTestWithParam<Scene>;

TEST_P(Rendered, LooksAsItsReference) {
    QApplication::setCursorFlashTime(0);  // a steady caret, so every picture shows it
    int looks = 0;
    RunProgram([&] {
        GetParam().Play([&](QWidget* window) {
            ++looks;
            forms::testing::Settle();
            forms::testing::ExpectLooksAsReference(window, forms::testing::PictureOf(window),
                                                   OHMKIT_REFERENCES, GetParam().Name);
        });
    });
    EXPECT_EQ(looks, 1) << "the scene did not reach its window";
}

INSTANTIATE_TEST_SUITE_P(EachWindow, Rendered, ::testing::ValuesIn(kScenes),
                         test_support::RowName());

}  // namespace
