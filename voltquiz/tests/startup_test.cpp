/*
 * Checks the program first as created, before its event loop runs, and then through the pupil's
 * first key presses. The creation order, the main form and the hidden windows are read outside the
 * loop, because running it shows the start window. The steps inside use the keyboard alone until
 * the name window is closed.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "forms/application.h"
#include "forms/testing.h"
#include "pupil.h"
#include "voltquiz/windows/form1.h"
#include "voltquiz/windows/form4.h"
#include "voltquiz_test.h"

using forms::testing::Press;
using forms::testing::Settle;
using Names = std::vector<std::string>;

using StartUp = VoltquizTest;

TEST_F(StartUp, OnlyTheCentredMainWindowShowsAndEnterActsOnTheFocusedButton) {
    ASSERT_EQ(Application->Forms().size(), 4u);
    Names created;
    for (const auto& form : Application->Forms()) {
        created.push_back(form->Name());
    }
    EXPECT_EQ(created, (Names{"Form1", "PagesDlg", "Form3", "Form4"}));
    EXPECT_EQ(Application->MainForm(), Form1);
    EXPECT_EQ(pupil::VisibleForms(), Names{}) << "windows are created hidden";

    ExpectProgramEndsBy([] {
        Settle();
        EXPECT_EQ(pupil::VisibleForms(), Names{"Form1"});
        // The virtual geometry spans all screens of the desktop, not just the primary one.
        const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
        // Centred by its designed outer size, whatever frame the platform draws.
        const QRect outer(Form1->Widget()->frameGeometry().topLeft(), QSize(324, 133));
        // Two pixels allow for rounding: an even width such as 324 has no middle pixel.
        EXPECT_LE((outer.center() - desktop.center()).manhattanLength(), 2)
            << "start window off the desktop's centre";
        EXPECT_TRUE(Form1->Button1->Focused()) << "first activation focuses \"Да\"";
        Press(Qt::Key_Escape);
        EXPECT_EQ(pupil::VisibleForms(), Names{"Form1"}) << "Esc closes no window";

        Press(Qt::Key_Return);
        EXPECT_EQ(pupil::VisibleForms(), Names{"Form4"}) << "Enter on \"Да\" acts as \"Да\"";
        EXPECT_EQ(Form4->Widget()->frameGeometry().topLeft(), QPoint(350, 300));
        EXPECT_TRUE(Form4->Edit1->Focused());

        // No default button: Enter in the name field starts nothing, not even the empty-name box.
        const auto boxes = forms::testing::AnswerBoxes([] {
            forms::testing::Type("Иван");
            Press(Qt::Key_Return);
        });
        // A box raised by either the typing or Enter would be listed here.
        EXPECT_TRUE(boxes.empty());
        EXPECT_EQ(pupil::VisibleForms(), Names{"Form4"});
        EXPECT_EQ(Form4->Edit1->Text(), "Иван");

        pupil::PressCloseBox(Form4);
    });
    // Closing the name window ends the program without bringing the start window back.
    EXPECT_EQ(pupil::VisibleForms(), Names{});
}
