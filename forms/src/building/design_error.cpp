/*
 * Writes one line to standard error and aborts; `%.*s` is given each length because a string_view
 * need not end in a null character.
 */
#include "building/design_error.h"

#include <cstdio>
#include <cstdlib>

namespace forms {

void DesignError(std::string_view form, std::string_view control, const std::string& problem) {
    std::fprintf(stderr, "design error: %.*s: %.*s %s\n", static_cast<int>(form.size()),
                 form.data(), static_cast<int>(control.size()), control.data(), problem.c_str());
    std::abort();
}

}  // namespace forms
