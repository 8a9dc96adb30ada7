#pragma once

#include <cstdint>
#include <string>

struct QuizResult {
    std::uint8_t Score;  // 0 to 100 in steps of 10
    std::string PercentText;
    std::string GradeText;
    std::string VerdictText;
};
