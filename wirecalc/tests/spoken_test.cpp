// What a screen reader gets from the calculator: the unit in words for each
// mode, and a mode switch chosen through its accessibility action.

#include <QAccessible>
#include <QWidget>
#include <string>

#include "calculator_test.h"
#include "forms/test_printers.h"
#include "pupil.h"
#include "wirecalc/core/calc_mode.h"
#include "wirecalc/windows/form1.h"

namespace {

QString Said(QWidget* widget, QAccessible::Text kind) {
    return QAccessible::queryAccessibleInterface(widget)->text(kind);
}

void ToggleByAction(int switchNumber) {
    QAccessible::queryAccessibleInterface(pupil::ModeSwitch(switchNumber)->Widget())
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::toggleAction());
}

}  // namespace

using Spoken = CalculatorTest;

TEST_F(Spoken, TheUnitBoxTellsTheUnitOfEachModeInWords) {
    RunProgram([] {
        QWidget* unitBox = Form1->GroupBox1->Widget();
        EXPECT_EQ(Said(unitBox, QAccessible::Description), "Ом на квадратный миллиметр на метр");
        EXPECT_EQ(Said(Form1->Label9->Widget(), QAccessible::Name), "");
        const std::pair<int, const char*> modes[] = {{2, "метр"},
                                                     {3, "квадратный миллиметр"},
                                                     {4, "Ом"},
                                                     {1, "Ом на квадратный миллиметр на метр"}};
        for (const auto& [number, words] : modes) {
            pupil::ClickOn(pupil::ModeSwitch(number));
            EXPECT_EQ(Said(unitBox, QAccessible::Description), QString::fromUtf8(words)) << number;
        }
    });
}

TEST_F(Spoken, ASwitchChosenByItsActionRelabelsTheWindowForItsMode) {
    RunProgram([] {
        ToggleByAction(2);
        EXPECT_TRUE(Form1->RadioButton2->Checked());
        EXPECT_EQ(Form1->Label5->Caption(), ModeRecordOf(CalcMode::Length).FormulaText);
        EXPECT_EQ(Form1->Label1->Caption(), ModeRecordOf(CalcMode::Length).FieldCaptions[0]);
        ToggleByAction(4);
        EXPECT_EQ(Form1->Label5->Caption(), ModeRecordOf(CalcMode::Resistance).FormulaText);
    });
}
