#pragma once

#include <string_view>

// Ends the run as a libFuzzer crash, naming the broken property and showing the
// text it broke on with every byte outside printable ASCII escaped.
[[noreturn]] void FuzzFail(std::string_view property, std::string_view text);

inline void FuzzExpect(bool holds, std::string_view property, std::string_view text) {
    if (!holds) {
        FuzzFail(property, text);
    }
}
