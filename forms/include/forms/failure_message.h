#pragma once
#include <cstddef>
#include <string>

// A failure's message as its report shows it: the whole text, NUL bytes
// included, and where in it (bytes) the text the user typed is quoted.
struct FailureMessage {
    std::string Text;
    std::size_t QuoteStart = 0;
    std::size_t QuoteLength = 0;
};
