// What the mode switches write into the captions, and what they leave alone.

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "calculator_test.h"
#include "pupil.h"
#include "test_support/table_rows.h"
#include "wirecalc/windows/form1.h"

namespace {

using test_support::PrintTo;

// Label1, Label2, Label3, Label5, Label6, Label7, Label8, Label9.
using Captions = std::array<std::string, 8>;

// Label4 is left out because it holds the result line, which a mode switch does not touch. The
// order of the labels here must match the order of the expected captions.
Captions ShownCaptions() {
    Captions shown;
    const std::array labels{Form1->Label1, Form1->Label2, Form1->Label3, Form1->Label5,
                            Form1->Label6, Form1->Label7, Form1->Label8, Form1->Label9};
    for (std::size_t i = 0; i < labels.size(); ++i) {
        shown[i] = labels[i]->Caption();
    }
    return shown;
}

// The switches are clicked in the order given, and Expected is what stands after the last click.
struct RelabelCase {
    const char* Name;
    std::vector<int> SwitchesClicked;
    Captions Expected;
};

const std::vector<RelabelCase>& RelabelCases() {
    // Switch 1 is checked from the start and clicking it then relabels nothing, so its captions
    // are reached by way of switch 2. AreaAfterResistance expects the same captions as Area, which
    // shows that the mode left behind leaves no trace, for example that "Ом" gives way to "мм" and
    // the "2" of Label9 comes back.
    static const std::vector<RelabelCase> cases{
        {"Length",
         {2},
         {"Сопротивление проводника", "Площадь поперечного сечения", "Удельное сопротивление",
          "l = RS/p", "м", "", "", ""}},
        {"Area",
         {3},
         {"Сопротивление проводника", "Длинна проводника", "Удельное сопротивление", "S = pl/R",
          "мм", "", "", "2"}},
        {"Resistance",
         {4},
         {"Площадь поперечного сечения", "Длинна проводника", "Удельное сопротивление", "R = pl/S",
          "Ом", "", "", ""}},
        // Its own blanks, which differ from those the window starts with.
        {"ResistivityAfterLength",
         {2, 1},
         {"Сопротивление проводника", " Площадь поперечного сечения", " Длинна проводника ",
          "p=RS/l", " Oм * мм ", "  м  ", " 2  ", ""}},
        {"AreaAfterResistance",
         {4, 3},
         {"Сопротивление проводника", "Длинна проводника", "Удельное сопротивление", "S = pl/R",
          "мм", "", "", "2"}},
    };
    return cases;
}

using RelabelTest = CalculatorTestWithParam<RelabelCase>;

// Captions are compared once, after the whole click sequence, so the steps between are not
// checked.
TEST_P(RelabelTest, WritesTheModeCaptions) {
    RunProgram([&] {
        for (int number : GetParam().SwitchesClicked) {
            pupil::ClickOn(pupil::ModeSwitch(number));
        }
        EXPECT_EQ(ShownCaptions(), GetParam().Expected);
    });
}

INSTANTIATE_TEST_SUITE_P(Switches, RelabelTest, ::testing::ValuesIn(RelabelCases()),
                         test_support::RowName());

// With switch 1 checked the result is 2 * 0,5 / 100 = 0,01. After the change to switch 4 the line
// still names the resistivity, because relabelling does not calculate again.
TEST_F(CalculatorTest, ResultLineAndFieldsStayThroughAModeSwitch) {
    RunProgram([] {
        pupil::TypeInto(Form1->Edit1, "2");
        pupil::TypeInto(Form1->Edit2, "0,5");
        pupil::TypeInto(Form1->Edit3, "100");
        pupil::ClickOn(Form1->Button1);

        pupil::ClickOn(Form1->RadioButton4);

        EXPECT_EQ(Form1->Label4->Caption(), "Удельное сопротивление: 0,01");
        // Shows that the switch did take effect; without this the unchanged texts around it would
        // prove nothing.
        EXPECT_EQ(Form1->Label1->Caption(), "Площадь поперечного сечения");
        EXPECT_EQ(Form1->Edit1->Text(), "2");
        EXPECT_EQ(Form1->Edit2->Text(), "0,5");
        EXPECT_EQ(Form1->Edit3->Text(), "100");
    });
}

}  // namespace
