#pragma once

#include <string_view>

// Whether `message` is the conversion failure's message for `text`, compared in
// place so that a fuzz iteration builds no string for it.
inline bool IsNotANumberMessage(std::string_view message, std::string_view text) {
    constexpr std::string_view kTail = "' is not a valid floating point value";
    return message.size() == 1 + text.size() + kTail.size() && message.front() == '\'' &&
           message.substr(1, text.size()) == text && message.substr(1 + text.size()) == kTail;
}
