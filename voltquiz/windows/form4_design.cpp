/*
 * Lays out the name window as constant data for TForm4's constructor, with the edit field whose
 * text TForm4::Button1Click reads before it lets the test begin.
 */
#include "voltquiz/windows/form4.h"

#include "voltquiz/windows/form_font.h"
#include "voltquiz/windows/voltquiz_icon.h"

const FormDesign& Form4Design() {
    // Rows refer to each other by name: Label2 gives Edit1 as its FocusControl, so renaming the
    // field means changing that string and the Bound member in form4.h as well. The picture sits
    // close under the field, which ends at 53 + 21 = 74 while Image1 starts at 75.
    static const FormDesign design{
        .Name = "Form4",
        .Caption = "ТЕСТ.",
        .Bounds = {350, 300, 366, 246},
        .Position = poDesigned,
        .BorderStyle = bsSizeable,
        .Color = clMoneyGreen,
        .Font = kFormFont,
        .Icon = VoltquizIcon(),
        .Controls = {
            {.Name = "Label2",
             .Kind = ControlKind::Label,
             .Bounds = {8, 53, 130, 19},
             .Text = "Введите свое имя",
             .Font = TFont{"Times New Roman", 16, fsBold, clBlack},
             .FocusControl = "Edit1"},
            {.Name = "Label3",
             .Kind = ControlKind::Label,
             .Bounds = {96, 13, 140, 24},
             .Text = "Приём данных",
             .Font = TFont{"Times New Roman", 21, fsBold | fsUnderline, clBlue}},
            {.Name = "Image1",
             .Kind = ControlKind::Image,
             .Bounds = {187, 75, 129, 130},
             .Picture = {.Resource = ":/voltquiz/desk.svg"},
             .Proportional = true},
            {.Name = "Edit1",
             .Kind = ControlKind::Edit,
             .Bounds = {160, 53, 177, 21},
             .Text = "",
             .Color = clHighlightText,
             .TabOrder = 0},
            {.Name = "Button1",
             .Kind = ControlKind::Button,
             .Bounds = {8, 88, 145, 25},
             .Text = "Пройти тестирование",
             .Font = TFont{"MS Sans Serif", 11, fsBold, clWindowText},
             .TabOrder = 1},
        }};
    return design;
}
