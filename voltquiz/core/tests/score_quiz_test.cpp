/*
 * Checks ScoreQuiz by handing it ten selections, one per page, and comparing the score and texts
 * it returns. Most tests start from CorrectOn, which answers the listed pages from the bank's own
 * key, and then change one page to see what that page alone does to the score. The tables cover
 * the count of correct answers, selections that must earn nothing, and option texts that occur on
 * more than one page.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "test_support/table_rows.h"
#include "voltquiz/core/question_bank.h"
#include "voltquiz/core/score_quiz.h"

namespace {

using test_support::PrintTo;

using Selections = std::array<std::int32_t, 10>;
// Scores are compared as unsigned numbers: an 8-bit field would print as a character.

constexpr std::int32_t kNothingChosen = -1;

// The listed pages (1-based) answered correctly, every other page left without a choice.
Selections CorrectOn(const std::vector<std::size_t>& pages) {
    Selections selections;
    // The array starts with indeterminate values, so the pages not listed must be filled before
    // the correct ones are set.
    selections.fill(kNothingChosen);
    for (std::size_t page : pages) {
        // The key comes from the bank rather than being repeated here: for page 2 slot 1 receives
        // 3, the zero-based number of its correct option.
        selections[page - 1] = QuestionBank()[page - 1].CorrectOption;
    }
    return selections;
}

// Stands above the result table because that table copies it during start-up, and objects in one
// source file are initialised from top to bottom. The same goes for the verdict texts.
const std::vector<std::size_t> kAllPages{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

struct ResultRow {
    std::string Name;
    std::vector<std::size_t> CorrectPages;
    unsigned Score;
    std::string PercentText;
    std::string GradeText;
    std::string VerdictText;
};

const std::string kVerdict2 = "иди учи закон Ома!";
const std::string kVerdict3 = "закон Ома надо знать лучше!";
const std::string kVerdict4 = "Ом был бы доволен тобой!";
const std::string kVerdict5 = "твои знания закона Ома превосходные!";

// The rows stand on both sides of each grade change: 40 still gives a 2 and 50 a 3, 70 still a 3
// and 80 a 4, and 90 gives a 5. The correct pages are picked from different parts of the test, so
// that a page which is skipped or counted twice shows up in the score.
const ResultRow kResultRows[] = {
    {"NothingChosen", {}, 0, "0%", "2", kVerdict2},
    {"OneCorrect", {10}, 10, "10%", "2", kVerdict2},
    {"TwoCorrect", {1, 2}, 20, "20%", "2", kVerdict2},
    {"ThreeCorrect", {4, 7, 9}, 30, "30%", "2", kVerdict2},
    {"FourCorrectLastBelowThree", {1, 2, 3, 4}, 40, "40%", "2", kVerdict2},
    {"Pages1To5OnlyReachThree", {1, 2, 3, 4, 5}, 50, "50%", "3", kVerdict3},
    {"SixCorrect", {5, 6, 7, 8, 9, 10}, 60, "60%", "3", kVerdict3},
    {"SevenCorrectLastBelowFour", {2, 3, 4, 5, 6, 7, 8}, 70, "70%", "3", kVerdict3},
    {"EightCorrectOnlyFour", {1, 2, 3, 5, 6, 7, 9, 10}, 80, "80%", "4", kVerdict4},
    {"NineCorrectReachFive", {1, 2, 3, 4, 6, 7, 8, 9, 10}, 90, "90%", "5", kVerdict5},
    {"AllCorrect", kAllPages, 100, "100%", "5", kVerdict5},
};

class ScoreQuizResultTest : public testing::TestWithParam<ResultRow> {};

TEST_P(ScoreQuizResultTest, ScoreGradeAndVerdictFollowTheCorrectCount) {
    const ResultRow& row = GetParam();
    const QuizResult result = ScoreQuiz(CorrectOn(row.CorrectPages));
    // The braces refuse a narrowing conversion, so this compiles only while the score's type fits
    // into unsigned.
    EXPECT_EQ(unsigned{result.Score}, row.Score);
    EXPECT_EQ(result.PercentText, row.PercentText);
    EXPECT_EQ(result.GradeText, row.GradeText);
    EXPECT_EQ(result.VerdictText, row.VerdictText);
}

INSTANTIATE_TEST_SUITE_P(ScoreQuiz, ScoreQuizResultTest, testing::ValuesIn(kResultRows),
                         test_support::RowName());

// Which numbers name an option depends on the page: 4 is a real, though wrong, option on page 2
// but one past the end on page 1.
struct WrongSelectionRow {
    std::string Name;
    std::size_t Page;
    std::int32_t Selection;
};

// Page 1 has four options (0..3), page 2 five (0..4).
const WrongSelectionRow kWrongSelectionRows[] = {
    {"NothingChosen", 2, kNothingChosen},
    {"OtherValidOption", 2, 4},
    {"OnePastLastOption", 1, 4},
    {"Five", 1, 5},
    {"MinusTwo", 2, -2},
    {"Int32Min", 1, std::numeric_limits<std::int32_t>::min()},
    {"Int32Max", 2, std::numeric_limits<std::int32_t>::max()},
};

class ScoreQuizWrongSelectionTest : public testing::TestWithParam<WrongSelectionRow> {};

// Every other page is correct, so only the probed page can cost the ten points.
TEST_P(ScoreQuizWrongSelectionTest, EarnsNothingOnItsPage) {
    const WrongSelectionRow& row = GetParam();
    Selections selections = CorrectOn(kAllPages);
    selections[row.Page - 1] = row.Selection;
    const QuizResult result = ScoreQuiz(selections);
    // Nine correct pages at ten points each; a selection out of range must neither earn points nor
    // disturb the other pages.
    EXPECT_EQ(unsigned{result.Score}, 90u);
    EXPECT_EQ(result.PercentText, "90%");
}

INSTANTIATE_TEST_SUITE_P(ScoreQuiz, ScoreQuizWrongSelectionTest,
                         testing::ValuesIn(kWrongSelectionRows), test_support::RowName());

TEST(ScoreQuizTest, WrongOptionOnEveryPageScoresZero) {
    Selections selections;
    for (std::size_t page = 0; page < selections.size(); ++page) {
        const Question& question = QuestionBank()[page];
        // Steps to the next option and wraps at the end, so the result is a real option but never
        // the correct one, given at least two options. On page 9, (4 + 1) % 5 gives 0; on page 1,
        // (1 + 1) % 4 gives 2.
        selections[page] = (question.CorrectOption + 1) % static_cast<int>(question.Options.size());
    }
    EXPECT_EQ(unsigned{ScoreQuiz(selections).Score}, 0u);
}

struct SameTextRow {
    std::string Name;
    std::size_t Page;
    std::string OptionText;
    bool Correct;
};

// Equal option texts on different pages must be judged by position on their own page.
const SameTextRow kSameTextRows[] = {
    {"TwentyTwoOhmOnPage3", 3, "22 Ом.", true},
    {"TwentyTwoOhmOnPage9", 9, "22 Ом.", false},
    {"HalfAmpereOnPage4", 4, "0,5 А.", true},
    {"HalfAmpereOnPage7", 7, "0,5 А.", true},
    {"HalfAmpereOnPage2", 2, "0,5 А.", false},
    {"FiveThousandthsAmpereOnPage2", 2, "0,005 А.", true},
};

class ScoreQuizSameTextTest : public testing::TestWithParam<SameTextRow> {};

TEST_P(ScoreQuizSameTextTest, IsJudgedByItsPage) {
    const SameTextRow& row = GetParam();
    const std::vector<std::string>& options = QuestionBank()[row.Page - 1].Options;
    const auto option = std::find(options.begin(), options.end(), row.OptionText);
    // Fatal, since the end iterator would otherwise turn into a selection one past the last
    // option, and a row expecting 0 points would pass without testing its text.
    ASSERT_NE(option, options.end()) << row.OptionText;

    // With the other pages unanswered, the score is this page's alone: "22 Ом." is option 2 on
    // page 3 and earns 10, while on page 9 the correct option is "18 Ом." and it earns 0.
    Selections selections = CorrectOn({});
    selections[row.Page - 1] = static_cast<std::int32_t>(option - options.begin());
    EXPECT_EQ(unsigned{ScoreQuiz(selections).Score}, row.Correct ? 10u : 0u);
}

INSTANTIATE_TEST_SUITE_P(ScoreQuiz, ScoreQuizSameTextTest, testing::ValuesIn(kSameTextRows),
                         test_support::RowName());

}  // namespace
