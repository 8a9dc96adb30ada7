#pragma once

#include <cstddef>
#include <exception>
#include <string>
#include <utility>

// The base of the failures that the number conversions raise and no handler
// catches; the platform's failure report shows Message().
class Exception : public std::exception {
public:
    explicit Exception(std::string message, std::size_t quoteStart = 0, std::size_t quoteLength = 0)
        : message_(std::move(message)), quoteStart_(quoteStart), quoteLength_(quoteLength) {}

    // The whole message, also when the quoted text holds NUL bytes.
    const std::string& Message() const noexcept { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }
    // Where the message quotes a text it was given (bytes); length 0 when it quotes none.
    std::size_t QuoteStart() const noexcept { return quoteStart_; }
    std::size_t QuoteLength() const noexcept { return quoteLength_; }

private:
    std::string message_;
    std::size_t quoteStart_;
    std::size_t quoteLength_;
};
