#pragma once

#include "wirecalc/core/exception.h"

// A value beyond the double range; it always carries the one overflow message.
class EOverflow : public Exception {
public:
    EOverflow() : Exception("Floating point overflow") {}
};
