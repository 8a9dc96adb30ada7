#pragma once
// The mode switches look and read the same on both of the calculator's windows.

#include <string_view>

#include "forms/types.h"
#include "wirecalc/core/calc_mode.h"

inline constexpr TFont kSwitchFont{"Times New Roman", 16, fsBold, clWindowText};

inline std::string_view SwitchCaption(CalcMode mode) {
    return ModeRecordOf(mode).SwitchCaption;
}
