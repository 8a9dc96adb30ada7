#pragma once

// The test's content and judgement, free of any window code. Question and CircuitFigure describe
// one page; QuestionBank() holds the ten pages with their texts, answer key and the two figures,
// whose .bmp files are turned into byte arrays at build time (embedbitmap.cmake); ScoreQuiz()
// turns the pupil's ten selections into a QuizResult with percent, grade and verdict. The window
// layer reads the bank to build its pages and calls ScoreQuiz once when the test is finished.

#include "voltquiz/core/circuit_figure.h"
#include "voltquiz/core/question.h"
#include "voltquiz/core/question_bank.h"
#include "voltquiz/core/quiz_result.h"
#include "voltquiz/core/score_quiz.h"
