/*
 * Plays a pupil's way through the quiz with mouse and key events and checks windows, focus and
 * texts at each stage. The fixture has created the forms before a test body starts, so their
 * designed state can be read there. The steps run inside ExpectProgramEndsBy, which fails when the
 * program is still running after them, so each script finishes by closing the window it has
 * reached. What the fixture recorded about shown windows and the result's labels is compared after
 * the loop has ended.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <string>
#include <vector>

#include "forms/application.h"
#include "forms/testing.h"
#include "pupil.h"
#include "voltquiz/core/question_bank.h"
#include "voltquiz/windows/form1.h"
#include "voltquiz/windows/form3.h"
#include "voltquiz/windows/form4.h"
#include "voltquiz/windows/pages_dlg.h"
#include "voltquiz_test.h"

using forms::testing::Click;
using forms::testing::Press;
using Names = std::vector<std::string>;

using PupilRoad = VoltquizTest;

TEST_F(PupilRoad, CorrectOptionsClickedOnEveryPageScoreFull) {
    // U+2068 and U+2069 are Unicode's directional isolates: a name written right to left between
    // them cannot reorder the comma and text that follow.
    const Names expected{"Процент выполнения: ", "100%", "Ваша оценка:",
                         "\u2068Маша\u2069, ",   "5",    "твои знания закона Ома превосходные!"};
    ExpectProgramEndsBy([&] {
        pupil::BeginTest("Маша");
        // A failed ASSERT leaves only this lambda; the fixture then finds the program still
        // running, reports it and ends it, so the loop cannot hang.
        ASSERT_EQ(pupil::VisibleForms(), Names{"PagesDlg"});
        // The name is already in the result window while that window is still hidden.
        EXPECT_EQ(Form3->Label4->Caption(), "\u2068Маша\u2069, ");
        // Groups, buttons and bank entries share one index, the page counted from 0.
        const auto groups = pupil::GroupsInPageOrder();
        const auto buttons = pupil::PageButtons();
        const auto& bank = QuestionBank();
        for (std::size_t page = 0; page < 10; ++page) {
            SCOPED_TRACE("page " + std::to_string(page + 1));
            // Checked before the click, since a click on an option of a page that is not in front
            // would prove nothing.
            ASSERT_EQ(PagesDlg->PageControl1->ActivePage(),
                      PagesDlg->PageControl1->Page(static_cast<int>(page)));
            Click(groups[page]->ItemWidget(bank[page].CorrectOption));
            EXPECT_EQ(groups[page]->ItemIndex(), bank[page].CorrectOption);
            // The first nine buttons lead to the next page; the tenth is clicked after the loop,
            // once the question window has been moved.
            if (page < 9) {
                Click(buttons[page]->Widget());
            }
        }
        // The result window has its own place, wherever the question window was moved.
        PagesDlg->Widget()->move(40, 30);
        Click(PagesDlg->Button10->Widget());
        EXPECT_EQ(pupil::VisibleForms(), Names{"Form3"});
        EXPECT_EQ(pupil::ResultLabels(), expected);
        EXPECT_EQ(Form3->Widget()->frameGeometry().topLeft(), QPoint(202, 179));
        EXPECT_EQ(Form3->Label2->Width(), 102) << "the percent label wraps in its designed width";
        EXPECT_TRUE(Form3->Button1->Focused());
        Click(Form3->Button1->Widget());
    });
    // Captured at the window's first Show event, so labels filled only after showing fail here
    // although the check inside the loop would pass.
    EXPECT_EQ(ResultLabelsWhenShown(), expected) << "design texts reached the screen";
    pupil::ExpectAWindowUntilTheEnd(VisibleCounts());
}

// A name of one blank is a name; then Enter alone walks every page with nothing chosen.
TEST_F(PupilRoad, TenEntersFromTheFirstPageButtonScoreZero) {
    const Names expected{
        "Процент выполнения: ", "0%", "Ваша оценка:", "\u2068 \u2069, ", "2", "иди учи закон Ома!"};
    ExpectProgramEndsBy([&] {
        pupil::BeginTest(" ");
        ASSERT_EQ(pupil::VisibleForms(), Names{"PagesDlg"});
        // Its client area is designed, its frame the platform's: the centre holds within a frame.
        const QRect client = PagesDlg->Widget()->geometry();
        EXPECT_EQ(client.size(), QSize(433, 302));
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // Half the frame's extra height shifts the client's centre: a title bar of 30 pixels moves
        // it by 15, still within the 20 allowed.
        EXPECT_LE((client.center() - screen.center()).manhattanLength(), 20)
            << "question window off the screen's centre";
        QWidget* tabs = forms::testing::FocusWidget();
        ASSERT_NE(tabs, nullptr);
        EXPECT_TRUE(PagesDlg->PageControl1->Widget()->isAncestorOf(tabs))
            << "first activation focuses the page tabs";
        // The empty option group is no tab stop.
        Press(Qt::Key_Tab);
        // The Enters below start from this button, so without its focus the rest of the walk means
        // nothing.
        ASSERT_TRUE(PagesDlg->Button1->Focused());
        const auto buttons = pupil::PageButtons();
        // Nine Enters are checked here: the first must lead to page index 1, the ninth to index 9
        // with Button10 focused. The tenth, after the loop, opens the result.
        for (std::size_t page = 1; page < 10; ++page) {
            Press(Qt::Key_Return);
            SCOPED_TRACE("after Enter " + std::to_string(page));
            ASSERT_EQ(PagesDlg->PageControl1->ActivePage(),
                      PagesDlg->PageControl1->Page(static_cast<int>(page)));
            ASSERT_TRUE(buttons[page]->Focused()) << "Enter must reach the next page's button";
        }
        EXPECT_EQ(PagesDlg->Button10->Caption(), "Результат");
        Press(Qt::Key_Return);
        EXPECT_EQ(pupil::VisibleForms(), Names{"Form3"});
        EXPECT_EQ(pupil::ResultLabels(), expected);
        // Closing the result by its close box must end the program just as its button does in the
        // test above.
        pupil::PressCloseBox(Form3);
    });
    EXPECT_EQ(ResultLabelsWhenShown(), expected);
    pupil::ExpectAWindowUntilTheEnd(VisibleCounts());
}

TEST_F(PupilRoad, EmptyNameIsRefusedWithAMessageBox) {
    // Read before any step, to show later that the refused start left the result's greeting
    // untouched.
    const std::string designedName = Form3->Label4->Caption();
    ExpectProgramEndsBy([&] {
        Click(Form1->Button1->Widget());
        const auto boxes = forms::testing::AnswerBoxes([] { Click(Form4->Button1->Widget()); });
        // The lines below read boxes[0], which must not happen with an empty list.
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].Title, Application->Title());
        EXPECT_EQ(boxes[0].Text, "Введите свое имя");
        EXPECT_EQ(boxes[0].Buttons, Names{"OK"});
        EXPECT_FALSE(boxes[0].StopIcon);
        EXPECT_EQ(pupil::VisibleForms(), Names{"Form4"}) << "the test must not have begun";
        EXPECT_EQ(Form4->Edit1->Text(), "");
        EXPECT_EQ(Form3->Label4->Caption(), designedName);
        // The name window takes input again once the box is gone.
        Click(Form4->Edit1->Widget());
        forms::testing::Type("Петя");
        EXPECT_EQ(Form4->Edit1->Text(), "Петя");
        Click(Form4->Button1->Widget());
        // The refusal leaves no lasting state: the same button begins the test as soon as the
        // field holds a name.
        EXPECT_EQ(pupil::VisibleForms(), Names{"PagesDlg"});
        pupil::PressCloseBox(PagesDlg);
    });
    pupil::ExpectAWindowUntilTheEnd(VisibleCounts());
}

// The name field holds a pasted name as it shows it on its one line, so the
// result greets the pupil exactly as the field showed the name.
TEST_F(PupilRoad, APastedNameReadsTheSameInTheFieldAndTheResult) {
    ExpectProgramEndsBy([&] {
        Click(Form1->Button1->Widget());
        QGuiApplication::clipboard()->setText(QString::fromUtf8("Петя\nИванов\t"));
        // Shift+Insert pastes. The line break and the tab each become one blank, and the blank at
        // the end is kept rather than trimmed.
        Press(Qt::Key_Insert, Qt::ShiftModifier);
        EXPECT_EQ(Form4->Edit1->Text(), "Петя Иванов ");
        Click(Form4->Button1->Widget());
        EXPECT_EQ(Form3->Label4->Caption(), "\u2068Петя Иванов \u2069, ");
        pupil::PressCloseBox(PagesDlg);
    });
}

// Alt with a key types nothing here either; letters composed by dead keys do.
TEST_F(PupilRoad, TheNameFieldTakesComposedLettersButNoAltKeys) {
    ExpectProgramEndsBy([&] {
        Click(Form1->Button1->Widget());
        forms::testing::Type("Рене");
        // Qt has no named key for Cyrillic letters, so the key is given by the code point of
        // capital А. The press still carries the text "а", which a field ignoring the modifier
        // would insert.
        Press(static_cast<Qt::Key>(0x410), QString::fromUtf8("а"), Qt::AltModifier);
        Press(Qt::Key_1, "1", Qt::AltModifier);
        // Must not delete either: otherwise the last "е" of "Рене" would be gone from the text
        // compared below.
        Press(Qt::Key_Backspace, "\b", Qt::AltModifier);
        // Arrives as finished text instead of a key press, so it is the one addition the field
        // accepts: "Рене" becomes "Ренеé".
        forms::testing::Commit(QString::fromUtf8("é"));
        EXPECT_EQ(Form4->Edit1->Text(), "Ренеé");
        pupil::PressCloseBox(Form4);
    });
}
