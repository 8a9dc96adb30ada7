#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// What the calculator computes, in the order of the window's mode switches.
enum class CalcMode { Resistivity, Length, Area, Resistance };

// Everything that depends on the mode. Field indices are 0-based: 0, 1 and 2 stand
// for field 1 (Edit1), field 2 (Edit2) and field 3 (Edit3). An empty unit caption
// leaves its label blank.
struct ModeRecord {
    std::string_view SwitchCaption;
    std::array<std::string_view, 3> FieldCaptions;  // Label1, Label2, Label3
    std::string_view FormulaText;                   // Label5
    std::array<std::string_view, 4> UnitCaptions;   // Label6, Label7, Label8, Label9
    std::array<std::size_t, 2> FactorFields;        // multiplied, in this order
    std::size_t DivisorField;
    std::string_view ResultPrefix;
    std::string_view ZeroMessage;  // shown when the divisor reads zero
};

const ModeRecord& ModeRecordOf(CalcMode mode);
