// Keystrokes typed into each number field and the text they leave there.

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "calculator_test.h"
#include "forms/testing.h"
#include "pupil.h"
#include "test_support/table_rows.h"
#include "wirecalc/windows/form1.h"

namespace {

using test_support::PrintTo;

// One step of the pupil: text typed key by key, or a single key with modifiers.
struct Step {
    QString Text{};
    Qt::Key Key = Qt::Key_unknown;
    Qt::KeyboardModifiers Modifiers = Qt::NoModifier;
};

Step Typed(const char* text) {
    return {.Text = QString::fromUtf8(text)};
}

Step Pressed(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    return {.Key = key, .Modifiers = modifiers};
}

struct KeyCase {
    const char* Name;
    const char* Clipboard;
    std::vector<Step> Steps;
    const char* Text;
    const char* Selected = "";
};

const std::vector<KeyCase>& KeyCases() {
    static const std::vector<KeyCase> cases{
        {"DigitsPass", "", {Typed("0123456789")}, "0123456789"},
        {"PointBecomesComma", "", {Typed("1.5")}, "1,5"},
        {"SecondCommaOrPointRefused", "", {Typed("1,5"), Typed(","), Typed(".")}, "1,5"},
        {"CommaRefusedWhereverTheCaret",
         "",
         {Typed("1,5"), Pressed(Qt::Key_Home), Typed(","), Pressed(Qt::Key_End), Typed(".")},
         "1,5"},
        {"CommaRefusedWhileTheCommaIsSelected",
         "",
         {Typed("1,5"), Pressed(Qt::Key_Home), Pressed(Qt::Key_End, Qt::ShiftModifier), Typed(",."),
          Pressed(Qt::Key_Period)},
         "1,5",
         "1,5"},
        {"DigitReplacesTheSelection",
         "",
         {Typed("1,5"), Pressed(Qt::Key_Home), Pressed(Qt::Key_End, Qt::ShiftModifier), Typed("7")},
         "7"},
        {"CommaIntoEmptyField", "", {Typed(",")}, ","},
        {"CommaInFrontOfDigits", "", {Typed("25"), Pressed(Qt::Key_Home), Typed(".")}, ",25"},
        {"LatinLettersDropped", "", {Typed("7"), Typed("aZeE")}, "7"},
        {"CyrillicLettersDropped", "", {Typed("7"), Typed("жЖОм")}, "7"},
        {"SignsAndBlankDropped", "", {Typed("7"), Typed("-+ ")}, "7"},
        {"BackspaceOverTheCommaThenANewComma",
         "",
         {Typed("1,5"), Pressed(Qt::Key_Backspace), Pressed(Qt::Key_Backspace), Typed(".2")},
         "1,2"},
        {"KeypadDigitsAndPoint",
         "",
         {Pressed(Qt::Key_1, Qt::KeypadModifier), Pressed(Qt::Key_Period, Qt::KeypadModifier),
          Pressed(Qt::Key_5, Qt::KeypadModifier)},
         "1,5"},
        {"CtrlVDoesNotPaste", "99", {Typed("12"), Pressed(Qt::Key_V, Qt::ControlModifier)}, "12"},
        {"CtrlXDoesNotCut",
         "",
         {Typed("12"), Pressed(Qt::Key_Home, Qt::ShiftModifier),
          Pressed(Qt::Key_X, Qt::ControlModifier)},
         "12",
         "12"},
        // Shift+Insert afterwards shows that Ctrl+C left the clipboard alone.
        {"CtrlCDoesNotCopy",
         "99",
         {Typed("12"), Pressed(Qt::Key_Home, Qt::ShiftModifier),
          Pressed(Qt::Key_C, Qt::ControlModifier), Pressed(Qt::Key_End),
          Pressed(Qt::Key_Insert, Qt::ShiftModifier)},
         "1299"},
        {"CtrlZDoesNotUndo", "", {Typed("12"), Pressed(Qt::Key_Z, Qt::ControlModifier)}, "12"},
        {"CtrlEnterInsertsNothing",
         "",
         {Typed("12"), Pressed(Qt::Key_Return, Qt::ControlModifier)},
         "12"},
        {"ShiftInsertPastesUnfiltered",
         "a,b E-",
         {Typed("1"), Pressed(Qt::Key_Insert, Qt::ShiftModifier)},
         "1a,b E-"},
        {"CommaRefusedAfterAPastedComma",
         ",",
         {Typed("1"), Pressed(Qt::Key_Insert, Qt::ShiftModifier), Typed("5,")},
         "1,5"},
    };
    return cases;
}

using KeyFilterTest = CalculatorTestWithParam<std::tuple<int, KeyCase>>;

TEST_P(KeyFilterTest, LeavesTheFieldText) {
    // Named copies, not structured bindings: the lambda below captures them.
    const int number = std::get<0>(GetParam());
    const KeyCase& keyCase = std::get<1>(GetParam());
    RunProgram([&] {
        TEdit* field = pupil::Field(number);
        // Commas in the other fields must not count against this one.
        for (int other = 1; other <= 3; ++other) {
            if (other != number) {
                pupil::TypeInto(pupil::Field(other), "9,9");
            }
        }
        pupil::PutOnClipboard(QString::fromUtf8(keyCase.Clipboard));
        pupil::ClickOn(field);

        for (const Step& step : keyCase.Steps) {
            if (step.Key == Qt::Key_unknown) {
                forms::testing::Type(step.Text);
            } else {
                forms::testing::Press(step.Key, step.Modifiers);
            }
        }

        EXPECT_EQ(field->Text(), keyCase.Text);
        EXPECT_EQ(pupil::SelectedText(field), keyCase.Selected);
        EXPECT_EQ(pupil::FocusedControlName(), field->Name());
    });
}

INSTANTIATE_TEST_SUITE_P(EachField, KeyFilterTest,
                         ::testing::Combine(::testing::Values(1, 2, 3),
                                            ::testing::ValuesIn(KeyCases())),
                         [](const ::testing::TestParamInfo<KeyFilterTest::ParamType>& row) {
                             return std::string(std::get<1>(row.param).Name) + "_Edit" +
                                    std::to_string(std::get<0>(row.param));
                         });

}  // namespace
