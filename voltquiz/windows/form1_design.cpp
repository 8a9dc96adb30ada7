/*
 * Lays out the start window as constant data, a question with a yes and a no button, which
 * TForm1's constructor hands to TForm and whose control names have to equal the strings in
 * TForm1's Bound members.
 */
#include "voltquiz/windows/form1.h"

#include "voltquiz/windows/form_font.h"
#include "voltquiz/windows/voltquiz_icon.h"

const FormDesign& Form1Design() {
    // Built on the first call and kept until the program exits, so the reference returned stays
    // valid for a form that holds on to it.
    static const FormDesign design{
        .Name = "Form1",
        .Caption = "ТЕСТ.",
        .Bounds = {0, 0, 324, 133},
        .Position = poDesktopCenter,
        .BorderStyle = bsSizeable,
        .Color = clMoneyGreen,
        .Font = kFormFont,
        .Icon = VoltquizIcon(),
        .Controls =
            {
                {.Name = "Label1",
                 .Kind = ControlKind::Label,
                 .Bounds = {51, 25, 223, 19},
                 .Text = "Желаете пройти тестирование",
                 .Font = TFont{"Times New Roman", 16, fsBold, clWindowText}},
                {.Name = "Button1",
                 .Kind = ControlKind::Button,
                 .Bounds = {52, 56, 73, 25},
                 .Text = "Да",
                 .Font = TFont{"Times New Roman", 16, fsBold, clWindowText},
                 .TabOrder = 0},
                {.Name = "Button2",
                 .Kind = ControlKind::Button,
                 .Bounds = {193, 56, 73, 25},
                 .Text = "Нет",
                 .Font = TFont{"Times New Roman", 16, fsBold, clWindowText},
                 .TabOrder = 1},
            },
        .DescribedBy = {"Label1"}};
    return design;
}
