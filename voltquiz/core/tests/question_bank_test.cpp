/*
 * Pins the content of the question bank: the answer key, the page captions and the wording of the
 * Russian texts. Table rows state the expected key and the odd spellings page by page, while the
 * plain tests sweep the whole bank for properties that hold on any page. Tables and failure
 * messages count pages from 1, and Page() turns such a number into the bank's zero-based index.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>

#include "test_support/table_rows.h"
#include "voltquiz/core/question_bank.h"

namespace {

using test_support::PrintTo;

// Takes a page number from 1 up to the bank's size; 0 would wrap around to a huge index, as the
// type is unsigned.
const Question& Page(std::size_t page) {
    return QuestionBank()[page - 1];
}

// CorrectOption counts from 0, unlike Page: on page 9 the key is 4, the last of five options.
struct AnswerKeyRow {
    std::string Name;
    std::size_t Page;
    std::size_t OptionCount;
    int CorrectOption;
    std::string CorrectText;
};

const AnswerKeyRow kAnswerKeyRows[] = {
    {"Page1", 1, 4, 1, "110 В."},    {"Page2", 2, 5, 3, "0,005 А."}, {"Page3", 3, 5, 2, "22 Ом."},
    {"Page4", 4, 4, 0, "0,5 А."},    {"Page5", 5, 4, 0, "254 Ом."},  {"Page6", 6, 5, 0, "120 В."},
    {"Page7", 7, 4, 0, "0,5 А."},    {"Page8", 8, 4, 1, "5 В."},     {"Page9", 9, 5, 4, "18 Ом."},
    {"Page10", 10, 4, 2, "1,5 Ом."},
};

class AnswerKeyTest : public testing::TestWithParam<AnswerKeyRow> {};

TEST_P(AnswerKeyTest, CorrectOptionPointsAtTheCorrectText) {
    const AnswerKeyRow& row = GetParam();
    const Question& question = Page(row.Page);
    // Both checks are fatal because the last line indexes Options with the key. Once they pass,
    // the index is the row's own number, below the row's option count.
    ASSERT_EQ(question.Options.size(), row.OptionCount);
    ASSERT_EQ(question.CorrectOption, row.CorrectOption);
    EXPECT_EQ(question.Options[static_cast<std::size_t>(question.CorrectOption)], row.CorrectText);
}

INSTANTIATE_TEST_SUITE_P(QuestionBank, AnswerKeyTest, testing::ValuesIn(kAnswerKeyRows),
                         test_support::RowName());

TEST(QuestionBankTest, PageCaptionsNumberThePagesInOrder) {
    for (std::size_t page = 1; page <= QuestionBank().size(); ++page) {
        EXPECT_EQ(Page(page).PageCaption, std::to_string(page));
    }
}

// The window wraps the text itself; a stray line break would split the label.
TEST(QuestionBankTest, QuestionTextsAreSingleParagraphs) {
    for (const Question& question : QuestionBank()) {
        EXPECT_EQ(question.Text.find_first_of("\r\n"), std::string::npos)
            << "page " << question.PageCaption;
    }
}

// Latin look-alikes (B for В, A for А, O for О) read the same but are different texts.
TEST(QuestionBankTest, TextsHoldNoLatinLetters) {
    // Searching byte by byte is enough: in UTF-8 the bytes of a Cyrillic letter are all 0x80 or
    // above, so none can be mistaken for a Latin letter.
    const auto hasLatinLetter = [](const std::string& text) {
        return text.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") !=
               std::string::npos;
    };
    for (const Question& question : QuestionBank()) {
        EXPECT_FALSE(hasLatinLetter(question.Text)) << "page " << question.PageCaption;
        for (const std::string& option : question.Options) {
            EXPECT_FALSE(hasLatinLetter(option))
                << "page " << question.PageCaption << ": " << option;
        }
    }
}

struct KeptSpellingRow {
    std::string Name;
    std::size_t Page;
    std::string Fragment;
};

// These read like typos but are the test's own wording; a well-meant fix would change it.
const KeptSpellingRow kKeptSpellingRows[] = {
    {"Page1Vecheslite", 1, "вычеслите"},
    {"Page2PointBeforeUnit", 2, "254 .А"},
    {"Page5Soprotovlenie", 5, "сопротовление"},
    {"Page10Raschitana", 10, "расчитана"},
};

class KeptSpellingTest : public testing::TestWithParam<KeptSpellingRow> {};

TEST_P(KeptSpellingTest, WordingIsKeptAsWritten) {
    const KeptSpellingRow& row = GetParam();
    const Question& question = Page(row.Page);
    // The fragment may stand anywhere within the question's text, but an option has to equal it as
    // a whole.
    bool found = question.Text.find(row.Fragment) != std::string::npos;
    for (const std::string& option : question.Options) {
        found = found || option == row.Fragment;
    }
    EXPECT_TRUE(found) << row.Fragment;
}

INSTANTIATE_TEST_SUITE_P(QuestionBank, KeptSpellingTest, testing::ValuesIn(kKeptSpellingRows),
                         test_support::RowName());

}  // namespace
