/*
 * Builds the shared table of successful calculations on the first call and hands the same rows to
 * each caller by reference.
 */
#include "calculation_cases.h"

namespace {

// A single one reads well within the double range, but the product of two, 1E400, lies beyond it.
const std::string kTenTo200 = "1" + std::string(200, '0');

}  // namespace

const std::vector<CalculationCase>& CalculationCases() {
    // Rows copy kTenTo200, so the first call must come after this file's globals are set up. A
    // half rounds away from zero: 125 * 1 / 1000 = 0.125 shows as 0,13.
    static const std::vector<CalculationCase> cases{
        {"ResistivitySmall", CalcMode::Resistivity, "2", "0,5", "100",
         "Удельное сопротивление: 0,01"},
        {"ResistivityRoundsAway", CalcMode::Resistivity, "125", "1", "1000",
         "Удельное сопротивление: 0,13"},
        {"ZeroFactor", CalcMode::Resistivity, "0", "5", "2", "Удельное сопротивление: 0,00"},
        {"LoneCommaFactor", CalcMode::Resistivity, ",", "5", "2", "Удельное сопротивление: 0,00"},
        {"ProductBeyondDoubleRange", CalcMode::Resistivity, kTenTo200, kTenTo200, kTenTo200,
         "Удельное сопротивление: 1E200"},
        {"Length", CalcMode::Length, "10", "0,5", "0,017", "Длинна проводника = 294,10"},
        {"LengthCommaAtEnds", CalcMode::Length, "7", ",5", "5,", "Длинна проводника = 0,70"},
        {"Area", CalcMode::Area, "10", "100", "0,017", "Площадь поперечного сечения= 0,17"},
        {"Resistance", CalcMode::Resistance, "0,5", "100", "0,017",
         "Сопротивление проводника: 3,40"},
        {"ResistanceFourIntegerDigits", CalcMode::Resistance, "3", "12345", "1",
         "Сопротивление проводника: 4115,00"},
    };
    return cases;
}
