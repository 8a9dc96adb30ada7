#pragma once
#include <string>
#include <string_view>

namespace forms {

// A design that cannot be built is a programming error: the program stops at
// once, naming the window and the control, before anyone sees a wrong window.
[[noreturn]] void DesignError(std::string_view form, std::string_view control,
                              const std::string& problem);

}  // namespace forms
