/*
 * Maps each calculation mode to fixed Russian words; the views point at string literals, so they
 * stay valid after return.
 */
#include "wirecalc/windows/unit_words.h"

std::string_view UnitWordsOf(CalcMode mode) {
    switch (mode) {
        case CalcMode::Resistivity:
            return "Ом на квадратный миллиметр на метр";
        case CalcMode::Length:
            return "метр";
        case CalcMode::Area:
            return "квадратный миллиметр";
        case CalcMode::Resistance:
            return "Ом";
    }
    // Reached only by a value outside the four modes, which yields an empty view.
    return {};
}
