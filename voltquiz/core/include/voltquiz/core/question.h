#pragma once

#include <optional>
#include <string>
#include <vector>

#include "voltquiz/core/circuit_figure.h"

// One test item as shown on one page; texts are UTF-8.
struct Question {
    std::string PageCaption;
    std::string Text;
    std::vector<std::string> Options;
    int CorrectOption;
    std::optional<CircuitFigure> Figure;
};
