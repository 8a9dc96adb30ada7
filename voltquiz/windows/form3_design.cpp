/*
 * Gives the result window its geometry, fonts and initial texts, which TForm3's constructor passes
 * to TForm. Two other windows fill it in: TForm4 writes the name into Label4 when the test starts,
 * and TPagesDlg writes the remaining labels when the test is scored. Both go through TForm3's
 * Bound members, which carry the names used in this table, so a renamed row needs the same new
 * name in form3.h.
 */
#include "voltquiz/windows/form3.h"

#include "voltquiz/windows/form_font.h"
#include "voltquiz/windows/voltquiz_icon.h"

// The label texts here are design texts only; every one is rewritten before the window shows.
const FormDesign& Form3Design() {
    // Captions and their values are separate labels placed side by side: Label1 ends at 10 + 300 =
    // 310 and Label2 starts at 315, Label3 ends at 91 + 183 = 274 and Label5 starts at 283. A
    // wider caption therefore means moving its value too.
    static const FormDesign design{
        .Name = "Form3",
        .Caption = "РЕЗУЛЬТАТ.",
        .Bounds = {202, 179, 437, 309},
        .Position = poDesigned,
        .BorderStyle = bsSizeable,
        .Color = clMoneyGreen,
        .Font = kFormFont,
        .Icon = VoltquizIcon(),
        .Controls =
            {
                {.Name = "Label1",
                 .Kind = ControlKind::Label,
                 .Bounds = {10, 8, 300, 38},
                 .Text = "Процент выполнения:",
                 .Font = TFont{"Comic Sans MS", 27, fsBold, clBlue}},
                {.Name = "Label2",
                 .Kind = ControlKind::Label,
                 .Bounds = {315, 8, 102, 38},
                 .Text = "100",
                 .Font = TFont{"Comic Sans MS", 27, fsBold | fsItalic, clWindowText},
                 .WordWrap = true},
                {.Name = "Label3",
                 .Kind = ControlKind::Label,
                 .Bounds = {91, 59, 183, 38},
                 .Text = "Ваша оценка:",
                 .Font = TFont{"Comic Sans MS", 27, fsBold, clBlue}},
                {.Name = "Label4",
                 .Kind = ControlKind::Label,
                 .Bounds = {12, 115, 413, 39},
                 .Text = "Label4",
                 .Font = TFont{"Monotype Corsiva", 32, fsItalic | fsUnderline, clRed}},
                {.Name = "Label5",
                 .Kind = ControlKind::Label,
                 .Bounds = {283, 57, 134, 45},
                 .Text = "5",
                 .Font = TFont{"Arial Black", 32, fsNone, clMaroon}},
                {.Name = "Label6",
                 .Kind = ControlKind::Label,
                 .Bounds = {80, 155, 345, 22},
                 .Text = "иди учи закон ома",
                 .Font = TFont{"Monotype Corsiva", 19, fsItalic, clRed}},
                {.Name = "Button1",
                 .Kind = ControlKind::Button,
                 .Bounds = {8, 240, 75, 25},
                 .Text = "Выход",
                 .Font = TFont{"MS Sans Serif", 11, fsBold, clWindowText},
                 .TabOrder = 0},
            },
        // Read from the top: the percentage, the grade, then name and verdict as one sentence.
        .DescribedBy = {"Label1", "Label2", "Label3", "Label5", "Label4", "Label6"}};
    return design;
}
