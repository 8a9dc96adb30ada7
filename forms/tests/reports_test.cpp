/*
 * Checks the message boxes that come from a failing handler, from ShowException and from
 * ShowMessage. AnswerBoxes runs an action and returns the boxes seen meanwhile, so a test asserts
 * that there was exactly one before it reads the first.
 */
#include <gtest/gtest.h>

#include "forms/testing.h"
#include "test_window.h"

using forms::testing::AnswerBoxes;
using forms::testing::SeenBox;

using Reports = TestFormTest;

TEST_F(Reports, AFailureInAHandlerBecomesTheStopBoxAndTheProgramGoesOn) {
    // Inner's handler records its click and then throws; the text it throws has no full stop, and
    // the box adds one.
    std::vector<SeenBox> boxes = AnswerBoxes([&] { forms::testing::Click(form->Inner->Widget()); });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Title, app.app.Title());
    EXPECT_EQ(boxes[0].Text, "Сбой в обработчике.");
    EXPECT_TRUE(boxes[0].StopIcon);
    EXPECT_EQ(boxes[0].Buttons, (std::vector<std::string>{"OK"}));
    // A second click shows that events are still handled after the failure.
    forms::testing::Click(form->Button1->Widget());
    EXPECT_EQ(form->events, (std::vector<std::string>{"click Inner", "click Button1"}));
}

TEST(ReportText, AFullStopIsAddedOnlyAfterACharacterSortingAfterIt) {
    TestApplication app;
    // The last character is compared with "." by its code: "?" (0x3F) sorts after "." (0x2E) and
    // gets a stop, ")" (0x29) sorts before it and gets none, and "." itself is not doubled.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"Floating point overflow", "Floating point overflow."},
        {"'' is not a valid floating point value", "'' is not a valid floating point value."},
        {"Готово.", "Готово."},
        {"Сколько?", "Сколько?."},
        {"(1+1)", "(1+1)"},
        {"", ""},
    };
    for (const auto& [message, shown] : cases) {
        // A named reference, not the binding: the lambda captures it.
        const std::string& thrown = message;
        std::vector<SeenBox> boxes =
            AnswerBoxes([&] { app.app.ShowException(std::runtime_error(thrown)); });
        ASSERT_EQ(boxes.size(), 1u) << message;
        EXPECT_EQ(boxes[0].Text, shown) << message;
    }
}

TEST_F(Reports, ShowMessageHasNoIconAndOneOkButton) {
    std::vector<SeenBox> boxes = AnswerBoxes([] { ShowMessage("Введите свое имя"); });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Title, app.app.Title());
    EXPECT_EQ(boxes[0].Text, "Введите свое имя");
    EXPECT_FALSE(boxes[0].StopIcon);
    EXPECT_EQ(boxes[0].Buttons, (std::vector<std::string>{"OK"}));
    EXPECT_TRUE(form->Visible());
}

TEST_F(Reports, AMillionCharacterMessageIsShownWhole) {
    const std::string message(1'000'000, '7');
    std::vector<SeenBox> boxes =
        AnswerBoxes([&] { app.app.ShowException(std::runtime_error(message)); });
    ASSERT_EQ(boxes.size(), 1u);
    // "7" (0x37) sorts after ".", so a stop is added here as well.
    EXPECT_EQ(boxes[0].Text, message + ".");
}
