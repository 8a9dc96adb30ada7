// What a screen reader gets from the calculator: the unit in words for each
// mode, the result with its unit, and a mode switch chosen through its
// accessibility action.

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

// The announcement that appeared last under the result line.
QString Announced() {
    QString said;
    QAccessibleInterface* line = QAccessible::queryAccessibleInterface(Form1->Label4->Widget());
    for (int i = 0; i < line->childCount(); ++i) {
        if (line->child(i)->role() == QAccessible::Notification) {
            said = line->child(i)->text(QAccessible::Name);
        }
    }
    return said;
}

// The pupil reads the unit in its box beside the result line; heard, the
// result says it in words, in the genitive a decimal number asks for, while
// the line on the screen stays as it is.
TEST_F(Spoken, TheResultIsHeardWithItsUnit) {
    RunProgram([] {
        const struct {
            int Switch;
            const char* Line;
            const char* Heard;
        } cases[] = {
            {1, "Удельное сопротивление: 5,00",
             "Удельное сопротивление: 5,00 Ома на квадратный миллиметр на метр"},
            {2, "Длинна проводника = 5,00", "Длинна проводника = 5,00 метра"},
            {3, "Площадь поперечного сечения= 0,80",
             "Площадь поперечного сечения= 0,80 квадратного миллиметра"},
            {4, "Сопротивление проводника: 0,80", "Сопротивление проводника: 0,80 Ома"},
        };
        for (const auto& row : cases) {
            SCOPED_TRACE(row.Switch);
            pupil::ClickOn(pupil::ModeSwitch(row.Switch));
            for (const auto& [number, value] : {std::pair{1, "5"}, {2, "2"}, {3, "2"}}) {
                pupil::Field(number)->SetText("");
                pupil::TypeInto(pupil::Field(number), value);
            }
            pupil::ClickOn(Form1->Button1);
            EXPECT_EQ(Form1->Label4->Caption(), row.Line);
            EXPECT_EQ(Announced(), QString::fromUtf8(row.Heard));
            EXPECT_EQ(Said(Form1->Label4->Widget(), QAccessible::Name),
                      QString::fromUtf8(row.Heard));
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
