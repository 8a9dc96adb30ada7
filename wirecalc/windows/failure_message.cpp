/*
 * Turns an exception into a FailureMessage; an Exception also supplies where its quoted input
 * starts and how long it is.
 */
#include "wirecalc/windows/failure_message.h"

#include "wirecalc/core/exception.h"

FailureMessage ReadFailure(const std::exception& failure) {
    const auto* exception = dynamic_cast<const Exception*>(&failure);
    if (exception == nullptr) {
        return {failure.what()};
    }
    return {exception->Message(), exception->QuoteStart(), exception->QuoteLength()};
}
