#pragma once

#include <exception>
#include <string>
#include <utility>

// The base of the failures that the number conversions raise and no handler
// catches; the platform's failure report shows Message().
class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}

    // The whole message, also when the quoted text holds NUL bytes.
    const std::string& Message() const noexcept { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};
