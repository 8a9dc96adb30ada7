#pragma once
// Keeping the reading order of fixed words next to text that a user typed.

#include <string>
#include <string_view>

namespace forms {

// The text (UTF-8) as a first-strong isolate: its own direction and any
// direction controls in it stay inside, whatever it holds. Isolates it leaves
// open are closed, and closings it has too many are given openings of their
// own, so that they cannot end the isolate early.
std::string Isolated(std::string_view text);

}  // namespace forms
