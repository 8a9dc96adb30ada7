#pragma once
// Whole calculations and the result line each shows, in one table: the core's
// tests compute them, the window tests make them as a pupil would.

#include <string>
#include <vector>

#include "test_support/table_rows.h"
#include "wirecalc/core/calc_mode.h"

struct CalculationCase {
    const char* Name;
    CalcMode Mode;
    std::string Field1;
    std::string Field2;
    std::string Field3;
    std::string ResultLine;
};

// Where gtest looks for the printer of a row: the namespace of its type.
using test_support::PrintTo;

const std::vector<CalculationCase>& CalculationCases();
