/*
 * Holds what differs between the four calculations as data, so that Compute needs no branch per
 * mode. A record supplies the captions and formula to display, the two input fields to multiply,
 * the field to divide by, and the texts for a result or a zero divisor. ModeRecordOf picks the
 * record by the mode's numeric value.
 */
#include "wirecalc/core/calc_mode.h"

namespace {

// Records stand in the order of CalcMode's values. FactorFields and DivisorField are zero-based
// positions in FieldCaptions, so reordering captions means changing them too, and ZeroMessage has
// to name the divisor. In the third record, inputs 2, 10 and 0,5 give 0.5 * 10 / 2 = 2.5.
constexpr std::array<ModeRecord, 4> kModeRecords{{
    {
        .SwitchCaption = "Удельное сопрттивление",
        .FieldCaptions = {"Сопротивление проводника", " Площадь поперечного сечения",
                          " Длинна проводника "},
        .FormulaText = "p=RS/l",
        .UnitCaptions = {" Oм * мм ", "  м  ", " 2  ", ""},
        .FactorFields = {0, 1},
        .DivisorField = 2,
        .ResultPrefix = "Удельное сопротивление: ",
        .ZeroMessage = "Длинна проводника не должна быть равна нолю.",
    },
    {
        .SwitchCaption = "Длинна проводника",
        .FieldCaptions = {"Сопротивление проводника", "Площадь поперечного сечения",
                          "Удельное сопротивление"},
        .FormulaText = "l = RS/p",
        .UnitCaptions = {"м", "", "", ""},
        .FactorFields = {0, 1},
        .DivisorField = 2,
        .ResultPrefix = "Длинна проводника = ",
        .ZeroMessage = "Удельное сопротивление не должно быть равно нолю.",
    },
    {
        .SwitchCaption = "Площадь поперечного сечения просодника",
        .FieldCaptions = {"Сопротивление проводника", "Длинна проводника",
                          "Удельное сопротивление"},
        .FormulaText = "S = pl/R",
        .UnitCaptions = {"мм", "", "", "2"},
        .FactorFields = {2, 1},
        .DivisorField = 0,
        .ResultPrefix = "Площадь поперечного сечения= ",
        .ZeroMessage = "Сопротивление проводника не должно быть равно нолю.",
    },
    {
        .SwitchCaption = "Сопротовление проводника",
        .FieldCaptions = {"Площадь поперечного сечения", "Длинна проводника",
                          "Удельное сопротивление"},
        .FormulaText = "R = pl/S",
        .UnitCaptions = {"Ом", "", "", ""},
        .FactorFields = {2, 1},
        .DivisorField = 0,
        .ResultPrefix = "Сопротивление проводника: ",
        .ZeroMessage = "Площадь не должна быть равна нулю.",
    },
}};

}  // namespace

// The cast is not range-checked: mode has to be one of the four values.
const ModeRecord& ModeRecordOf(CalcMode mode) {
    return kModeRecords[static_cast<std::size_t>(mode)];
}
