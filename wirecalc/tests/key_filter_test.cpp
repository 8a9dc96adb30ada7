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

// One step of the pupil: text typed key by key, a single key with modifiers
// (and the text a keyboard layout gives it), or text an input method commits.
struct Step {
    // Its role depends on the other members: typed or committed as a whole when Key is unknown,
    // the characters of one keystroke when Key is set. Empty beside a key, it leaves the text to
    // Press.
    QString Text{};
    // The default marks a step that names no key; the test's loop picks Type for it unless the
    // step is committed.
    Qt::Key Key = Qt::Key_unknown;
    Qt::KeyboardModifiers Modifiers = Qt::NoModifier;
    // Looked at before Key, because a committed step leaves Key unknown just as a typed one does.
    bool Committed = false;
};

Step Typed(const char* text) {
    return {.Text = QString::fromUtf8(text)};
}

// Carries no text, so the loop takes the form of Press that is given only key and modifiers.
Step Pressed(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    return {.Key = key, .Modifiers = modifiers};
}

// Sets the text by hand, so a row can send what a layout might: Alt+1 still carrying "1", or one
// key that yields "1a.2,".
Step Pressed(Qt::Key key, const char* text, Qt::KeyboardModifiers modifiers) {
    return {.Text = QString::fromUtf8(text), .Key = key, .Modifiers = modifiers};
}

Step Committed(const char* text) {
    return {.Text = QString::fromUtf8(text), .Committed = true};
}

constexpr auto kAlt = Qt::AltModifier;
constexpr auto kCtrl = Qt::ControlModifier;
constexpr auto kKeypad = Qt::KeypadModifier;

// Clipboard is filled before the steps; Text and Selected are what the field must show after them.
// Selected defaults to the empty string, so a row that leaves it out demands that nothing is
// selected.
struct KeyCase {
    const char* Name;
    const char* Clipboard;
    std::vector<Step> Steps;
    const char* Text;
    const char* Selected = "";
};

// Every row starts from an empty field and has to hold in each of the three fields.
const std::vector<KeyCase>& KeyCases() {
    // Some rows prove a refusal by what is left in the text. In CtrlCDoesNotCopy the clipboard
    // starts as "99" and Shift+Insert gives "1299"; a working copy would give "1212". A comma is
    // refused even while the old one is selected and would be replaced, because the text still
    // holds it. Characters that arrive together are judged in turn: after "1", the text "2.3,4"
    // passes 2, turns the point into a comma, passes 3, refuses the second comma and passes 4,
    // giving "12,34".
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
        // Alt: no character, whatever the layout gives the key.
        {"AltTypesNoDigitSignOrLetter",
         "",
         {Typed("1,5"), Pressed(Qt::Key_1, "1", kAlt), Pressed(Qt::Key_Comma, ",", kAlt),
          Pressed(Qt::Key_Period, ".", kAlt), Pressed(Qt::Key_Minus, "-", kAlt),
          Pressed(Qt::Key_E, "e", kAlt), Pressed(Qt::Key_B, "b", kAlt),
          Pressed(Qt::Key_Q, "Q", kAlt | Qt::ShiftModifier),
          Pressed(Qt::Key_5, "5", kAlt | kKeypad), Pressed(static_cast<Qt::Key>(0x410), "а", kAlt),
          Pressed(Qt::Key_E, "\x05", kAlt | kCtrl)},
         "1,5"},
        // Alt+Enter moves no focus: the row's focus check sees that.
        {"AltEnterAndAltBackspaceAreNoKeys",
         "",
         {Typed("1,5"), Pressed(Qt::Key_Return, "\r", kAlt),
          Pressed(Qt::Key_Backspace, "\b", kAlt)},
         "1,5"},
        {"CtrlBackspaceDeletesNothing",
         "",
         {Typed("12,5"), Pressed(Qt::Key_Backspace, "\b", kCtrl)},
         "12,5"},
        {"CtrlHDeletesLikeBackspace",
         "",
         {Typed("12,5"), Pressed(Qt::Key_H, "\b", kCtrl), Pressed(Qt::Key_H, kCtrl)},
         "12"},
        {"CtrlHomeAndCtrlEndMoveTheCaret",
         "",
         {Typed("25"), Pressed(Qt::Key_Home, kCtrl), Typed("."), Pressed(Qt::Key_End, kCtrl),
          Typed("7")},
         ",257"},
        {"CtrlShiftHomeSelectsToTheStart",
         "",
         {Typed("25"), Pressed(Qt::Key_Home, kCtrl | Qt::ShiftModifier)},
         "25",
         "25"},
        {"CtrlWithTheKeypadTypesNothing",
         "",
         {Typed("1"), Pressed(Qt::Key_Period, ".", kCtrl | kKeypad),
          Pressed(Qt::Key_5, "5", kCtrl | kKeypad)},
         "1"},
        {"SeveralCharactersOfOneKeystrokeJudgedOneByOne",
         "",
         {Pressed(Qt::Key_1, "1a.2,", Qt::NoModifier)},
         "1,2"},
        // Dead keys and compose sequences arrive as committed text.
        {"CommittedLettersAndSignsDropped",
         "",
         {Typed("7"), Committed("é"), Committed("ü"), Committed("~"), Committed("'")},
         "7"},
        {"CommittedDigitAndComma", "", {Committed("5"), Committed(",")}, "5,"},
        {"CommittedTextJudgedCharacterByCharacter",
         "",
         {Committed("ab1"), Committed("2.3,4")},
         "12,34"},
        {"CommittedCommaRefusedAfterATypedOne", "", {Typed("1,5"), Committed(",")}, "1,5"},
        {"CommittedDigitReplacesTheSelection",
         "",
         {Typed("1,5"), Pressed(Qt::Key_Home, Qt::ShiftModifier | kCtrl), Committed("é"),
          Committed("7")},
         "7"},
    };
    return cases;
}

using KeyFilterTest = CalculatorTestWithParam<std::tuple<int, KeyCase>>;

// Fills the other fields, sets the clipboard, clicks into the tested field and only then plays the
// row's steps. Text, selection and focus are compared once, at the end.
TEST_P(KeyFilterTest, LeavesTheFieldText) {
    // Named copies, not structured bindings: the lambda below captures them.
    const int number = std::get<0>(GetParam());
    const KeyCase& keyCase = std::get<1>(GetParam());
    RunProgram([&] {
        TEdit* field = pupil::Field(number);
        // Commas in the other fields must not count against this one.
        for (int other = 1; other <= 3; ++other) {
            // The tested field is passed over and so starts empty.
            if (other != number) {
                pupil::TypeInto(pupil::Field(other), "9,9");
            }
        }
        // Set for each row, even to the empty string, so that no row depends on what an earlier
        // one left.
        pupil::PutOnClipboard(QString::fromUtf8(keyCase.Clipboard));
        // Comes after the other fields are filled, so that the steps go to this field.
        pupil::ClickOn(field);

        // Steps build on each other. In CtrlHDeletesLikeBackspace "12,5" becomes "12," after the
        // first, which brings its own text, and "12" after the second, which does not.
        for (const Step& step : keyCase.Steps) {
            if (step.Committed) {
                forms::testing::Commit(step.Text);
            } else if (step.Key == Qt::Key_unknown) {
                forms::testing::Type(step.Text);
            } else if (!step.Text.isEmpty()) {
                forms::testing::Press(step.Key, step.Text, step.Modifiers);
            } else {
                forms::testing::Press(step.Key, step.Modifiers);
            }
        }

        EXPECT_EQ(field->Text(), keyCase.Text);
        EXPECT_EQ(pupil::SelectedText(field), keyCase.Selected);
        // Checked for every row, so Ctrl+Enter must not move the focus either.
        EXPECT_EQ(pupil::FocusedControlName(), field->Name());
    });
}

// Combine runs each row in fields 1, 2 and 3, which makes three tests of it.
INSTANTIATE_TEST_SUITE_P(EachField, KeyFilterTest,
                         ::testing::Combine(::testing::Values(1, 2, 3),
                                            ::testing::ValuesIn(KeyCases())),
                         [](const ::testing::TestParamInfo<KeyFilterTest::ParamType>& row) {
                             // Test names must be unique within a suite, so the field is added to
                             // the row's name: DigitsPass in the first field becomes
                             // DigitsPass_Edit1.
                             return std::string(std::get<1>(row.param).Name) + "_Edit" +
                                    std::to_string(std::get<0>(row.param));
                         });

}  // namespace
