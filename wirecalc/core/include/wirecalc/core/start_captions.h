#pragma once

#include <array>
#include <string_view>

// The texts the calculator window is designed with; they show until the first mode
// switch is selected, and differ in blanks from the Resistivity mode's own texts.
struct StartCaptionRecord {
    std::array<std::string_view, 3> FieldCaptions;  // Label1, Label2, Label3
    std::string_view FormulaText;                   // Label5
    std::array<std::string_view, 4> UnitCaptions;   // Label6, Label7, Label8, Label9
    std::string_view ResultLine;                    // Label4
};

inline constexpr StartCaptionRecord kStartCaptions{
    .FieldCaptions = {"Сопротивление проводника", "Площадь поперечного сечения",
                      "Длинна проводника"},
    .FormulaText = "p=RS/l    ",
    .UnitCaptions = {"Oм * мм ", "м", "2", ""},
    .ResultLine = "                                                            ",
};
