#pragma once

#include <array>
#include <cstdint>

#include "voltquiz/core/quiz_result.h"

// Judges the ten selections (0-based option index, -1 for none) in page order. Any value other
// than the page's correct index earns nothing, so the function accepts every input.
QuizResult ScoreQuiz(const std::array<std::int32_t, 10>& selections);
