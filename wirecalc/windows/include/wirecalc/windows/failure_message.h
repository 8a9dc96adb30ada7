#pragma once

#include <exception>

#include "forms/application.h"

// The calculator's failures as their report reads them: the whole message of
// the conversion and overflow failures, with the field text they quote.
FailureMessage ReadFailure(const std::exception& failure);
