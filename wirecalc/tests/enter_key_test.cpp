// Enter walks from field to field and calculates in the last one.

#include <ostream>
#include <string>

#include "calculator_test.h"
#include "forms/testing.h"
#include "pupil.h"
#include "test_support/table_rows.h"
#include "wirecalc/windows/form1.h"

namespace {

using test_support::PrintTo;

struct EnterKey {
    const char* Name;
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
};

class EnterKeyTest : public CalculatorTestWithParam<EnterKey> {
protected:
    void PressEnter() const { forms::testing::Press(GetParam().Key, GetParam().Modifiers); }
};

TEST_P(EnterKeyTest, MovesToTheNextFieldSelectingItsWholeText) {
    RunProgram([&] {
        // The later fields are filled first, because in an empty field a whole selection could not
        // be told from none. Edit1 stays empty, so Enter must also move on from an empty field.
        pupil::TypeInto(Form1->Edit2, "12,5");
        pupil::TypeInto(Form1->Edit3, "7");
        pupil::ClickOn(Form1->Edit1);

        PressEnter();
        EXPECT_EQ(pupil::FocusedControlName(), "Edit2");
        EXPECT_EQ(pupil::SelectedText(Form1->Edit2), "12,5");

        PressEnter();
        EXPECT_EQ(pupil::FocusedControlName(), "Edit3");
        EXPECT_EQ(pupil::SelectedText(Form1->Edit3), "7");
        // Enter itself must leave no character behind and change no text.
        EXPECT_EQ(Form1->Edit1->Text(), "");
        EXPECT_EQ(Form1->Edit2->Text(), "12,5");
    });
}

TEST_P(EnterKeyTest, CalculatesInTheLastFieldFromTheKeyboardAlone) {
    RunProgram([&] {
        // Stale numbers that have to disappear: had the arrival not selected them, the typed
        // digits would be added to the 99 and the result would differ.
        pupil::TypeInto(Form1->Edit2, "99");
        pupil::TypeInto(Form1->Edit3, "99");
        pupil::ClickOn(Form1->Edit1);

        // The old texts are selected on arrival, so the typed ones replace them.
        forms::testing::Type("4");
        PressEnter();
        // The point goes in as a comma, so the field ends as "0,5" and the line shows 4 * 0,5 /
        // 100 = 0,02.
        forms::testing::Type("0.5");
        PressEnter();
        forms::testing::Type("100");
        PressEnter();

        EXPECT_EQ(Form1->Label4->Caption(), "Удельное сопротивление: 0,02");
        EXPECT_EQ(Form1->Edit2->Text(), "0,5");
        EXPECT_EQ(pupil::FocusedControlName(), "Edit3");
    });
}

// Qt reports the keypad's Enter as a key of its own with its own modifier, so both are pressed.
INSTANTIATE_TEST_SUITE_P(ReturnAndKeypad, EnterKeyTest,
                         ::testing::Values(EnterKey{"Return", Qt::Key_Return, Qt::NoModifier},
                                           EnterKey{"KeypadEnter", Qt::Key_Enter,
                                                    Qt::KeypadModifier}),
                         test_support::RowName());

TEST_F(CalculatorTest, CtrlEnterNeitherMovesNorCalculates) {
    RunProgram([&] {
        // With a number in each field a calculation could go through, so an unchanged line shows
        // that none was started.
        for (int number = 1; number <= 3; ++number) {
            pupil::TypeInto(pupil::Field(number), "5");
        }
        const std::string lineBefore = Form1->Label4->Caption();
        for (int number = 1; number <= 3; ++number) {
            pupil::ClickOn(pupil::Field(number));
            forms::testing::Press(Qt::Key_Return, Qt::ControlModifier);
            // Compared after each press, so a move out of any of the three fields is caught, not
            // just one out of the last.
            EXPECT_EQ(pupil::FocusedControlName(), pupil::Field(number)->Name());
        }
        EXPECT_EQ(Form1->Label4->Caption(), lineBefore);
    });
}

}  // namespace
