#pragma once

#include "wirecalc/core/exception.h"

// A text that does not read as a number.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};
