/*
 * Compares the ten selections with the answer key page by page, adds ten points for each match and
 * picks the grade and verdict for the sum from a table of score bands.
 */
#include "voltquiz/core/score_quiz.h"

#include <algorithm>
#include <string>

#include "voltquiz/core/question_bank.h"

namespace {

struct GradeBand {
    unsigned MinimumScore;
    const char* Grade;
    const char* Verdict;
};

// Highest band first, so the first band whose minimum is reached is the one that applies.
constexpr GradeBand kGradeBands[] = {
    {90, "5", "твои знания закона Ома превосходные!"},
    {75, "4", "Ом был бы доволен тобой!"},
    {50, "3", "закон Ома надо знать лучше!"},
    {0, "2", "иди учи закон Ома!"},
};

// The search cannot run off the table, since the last band starts at 0. A score of 80 fails 90 and
// stops at 75.
const GradeBand& BandFor(std::uint8_t score) {
    return *std::ranges::find_if(
        kGradeBands, [score](const GradeBand& band) { return score >= band.MinimumScore; });
}

}  // namespace

QuizResult ScoreQuiz(const std::array<std::int32_t, 10>& selections) {
    const std::array<Question, 10>& bank = QuestionBank();
    std::uint8_t score = 0;
    for (std::size_t page = 0; page < bank.size(); ++page) {
        if (selections[page] == bank[page].CorrectOption) {
            score += 10;
        }
    }
    // Eight matches give 80, hence "80%" and grade "4".
    const GradeBand& band = BandFor(score);
    return {score, std::to_string(score) + "%", band.Grade, band.Verdict};
}
