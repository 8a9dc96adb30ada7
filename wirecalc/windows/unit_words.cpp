/*
 * Maps each mode to fixed Russian wording, in the nominative or the genitive; the returned views
 * point at string literals, so they stay valid however long a caller keeps them.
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
    // Reached only by a value that matches no case, which gets an empty view.
    return {};
}

std::string_view ResultUnitWordsOf(CalcMode mode) {
    switch (mode) {
        case CalcMode::Resistivity:
            // Only the head noun changes; "на ..." keeps its own case.
            return "Ома на квадратный миллиметр на метр";
        case CalcMode::Length:
            return "метра";
        case CalcMode::Area:
            return "квадратного миллиметра";
        case CalcMode::Resistance:
            return "Ома";
    }
    return {};
}
