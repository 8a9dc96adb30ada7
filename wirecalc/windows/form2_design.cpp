/*
 * Describes the help window as data, which the TForm2 constructor hands to its base class. The
 * switch captions come from SwitchCaption() for each mode, so their wording is not repeated here.
 * TForm2 binds its members by the control names, so a name changed here has to change there too.
 */
#include "wirecalc/windows/form2.h"

#include "wirecalc/core/calc_mode.h"
#include "wirecalc/windows/switch_design.h"

const FormDesign& Form2Design() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The switches are listed from 4 down to 1 with TabOrder 0 to 3, while their tops run
    // 96, 72, 48, 24: the tab order goes from the bottom switch up. RadioButton1 alone is set as
    // checked, and RadioButton4 has its own font where the others share kSwitchFont.
    static const FormDesign design{.Name = "Form2",
                                   .Caption = "Помощ",
                                   .Bounds = {386, 340, 401, 291},
                                   .Position = poDesigned,
                                   .BorderStyle = bsSizeable,
                                   .Color = clBtnFace,
                                   .Font = TFont{"MS Sans Serif", 11, fsNone, clWindowText},
                                   .Controls = {
                                       {.Name = "RadioButton4",
                                        .Kind = ControlKind::RadioButton,
                                        .Bounds = {16, 96, 257, 17},
                                        .Text = SwitchCaption(CalcMode::Resistance),
                                        .Font = TFont{"MS Sans Serif", 13, fsBold, clBlack},
                                        .TabOrder = 0},
                                       {.Name = "RadioButton3",
                                        .Kind = ControlKind::RadioButton,
                                        .Bounds = {14, 72, 353, 17},
                                        .Text = SwitchCaption(CalcMode::Area),
                                        .Font = kSwitchFont,
                                        .TabOrder = 1},
                                       {.Name = "RadioButton2",
                                        .Kind = ControlKind::RadioButton,
                                        .Bounds = {16, 48, 297, 17},
                                        .Text = SwitchCaption(CalcMode::Length),
                                        .Font = kSwitchFont,
                                        .TabOrder = 2},
                                       {.Name = "RadioButton1",
                                        .Kind = ControlKind::RadioButton,
                                        .Bounds = {16, 24, 305, 17},
                                        .Text = SwitchCaption(CalcMode::Resistivity),
                                        .Font = kSwitchFont,
                                        .TabOrder = 3,
                                        .Checked = true},
                                   }};
    return design;
}
