#pragma once

#include <array>

#include "voltquiz/core/question.h"

// The ten questions in page order, page 1 first; fixed for the whole run.
const std::array<Question, 10>& QuestionBank();
