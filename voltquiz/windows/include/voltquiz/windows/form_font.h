#pragma once

#include "forms/types.h"

// The font the test's windows are designed with; their controls inherit it
// unless they name their own.
inline constexpr TFont kFormFont{.Name = "MS Sans Serif", .Height = 11, .Color = clWindowText};
