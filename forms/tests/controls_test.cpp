/*
 * Simulated clicks and keys, or the controls' own setters, change a test window, and the tests
 * then compare the state it reports. The window's handlers record into `events`, so matching the
 * whole list shows both that an event came and that no other did. Typed keys go to the focused
 * field, so the typing tests call SetFocus first.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include "forms/testing.h"
#include "test_window.h"

using forms::testing::Press;

using Controls = TestFormTest;

TEST_F(Controls, ARadioClickIsRaisedOnlyWhenTheUserChecksIt) {
    EXPECT_TRUE(form->RadioB->Checked());  // the design's check raised nothing
    forms::testing::Click(form->RadioB->Widget());
    form->RadioA->SetChecked(true);
    // Checking B again makes the coming click on A a real change. Of the two clicks on A, the
    // first logs one event and the second, finding it already checked, logs none.
    form->RadioB->SetChecked(true);
    EXPECT_TRUE(form->events.empty());
    forms::testing::Click(form->RadioA->Widget());
    forms::testing::Click(form->RadioA->Widget());
    EXPECT_EQ(form->events, (std::vector<std::string>{"click RadioA"}));
    EXPECT_FALSE(form->RadioB->Checked());
}

TEST_F(Controls, ARadioGroupReportsItsChoice) {
    EXPECT_EQ(form->RadioGroup1->ItemIndex(), -1);
    forms::testing::Click(form->RadioGroup1->ItemWidget(2));
    EXPECT_EQ(form->RadioGroup1->ItemIndex(), 2);
    forms::testing::Click(form->RadioGroup1->ItemWidget(0));
    EXPECT_EQ(form->RadioGroup1->ItemIndex(), 0);
    form->RadioGroup1->SetItemIndex(-1);
    EXPECT_EQ(form->RadioGroup1->ItemIndex(), -1);
}

TEST_F(Controls, TheKeyPressEventDropsAndReplacesCharacters) {
    form->Edit1->SetFocus();
    forms::testing::Type("1x.5");
    Press(Qt::Key_V, Qt::ControlModifier);
    Press(Qt::Key_Return, Qt::ControlModifier);
    Press(Qt::Key_Backspace);
    // The x is dropped and the full stop becomes a comma, giving "1,5", from which Backspace takes
    // the 5. Ctrl+V and Ctrl+Return arrive as codes 22 and 10 and add no text.
    EXPECT_EQ(form->Edit1->Text(), "1,");
    EXPECT_EQ(form->events, (std::vector<std::string>{"key 49", "key 120", "key 46", "key 53",
                                                      "key 22", "key 10", "key 8"}));
}

TEST_F(Controls, CyrillicCharactersReachTheEventAsCodePoints) {
    form->Edit1->SetFocus();
    forms::testing::Type("ж");
    EXPECT_EQ(form->events, (std::vector<std::string>{"key 1078"}));
    EXPECT_EQ(form->Edit1->Text(), "ж");
}

TEST_F(Controls, ShiftInsertPastesPastTheKeyPressEvent) {
    // Typed through the handler, this text would lose both x's and have its full stop replaced, so
    // finding it unchanged shows that the paste went round the handler.
    QApplication::clipboard()->setText("x.x");
    form->Edit1->SetFocus();
    Press(Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(form->Edit1->Text(), "x.x");
    EXPECT_TRUE(form->events.empty());
}

TEST_F(Controls, AFieldHasNoLengthLimitOfItsOwn) {
    // QLineEdit stops at 32767 characters by default, so this length would come back cut if that
    // limit still applied.
    const std::string longText(100000, '7');
    form->Edit1->SetText(longText);
    EXPECT_EQ(form->Edit1->Text(), longText);
}

TEST_F(Controls, AFieldTakesItsAccessibleNameFromItsCaption) {
    EXPECT_EQ(form->Edit1->Widget()->accessibleName(), QString("Имя"));
    form->Caption->SetCaption("Фамилия");
    EXPECT_EQ(form->Edit1->Widget()->accessibleName(), QString("Фамилия"));
}

TEST_F(Controls, AnAutoSizedLabelGrowsWithItsTextBlanksIncluded) {
    const int oneWord = form->Caption->Width();
    form->Caption->SetCaption("Имя    ");
    EXPECT_GT(form->Caption->Width(), oneWord);
    form->Caption->SetCaption(std::string(3000, 'W'));
    // The client area scrolls to the label's end.
    EXPECT_GE(form->Caption->Widget()->parentWidget()->minimumWidth(),
              form->Caption->Left() + form->Caption->Width());
}

TEST_F(Controls, HiddenWindowsKeepTheirControlsState) {
    form->Edit1->SetText("42");
    forms::testing::Click(form->RadioGroup1->ItemWidget(1));
    form->Hide();
    form->Show();
    EXPECT_EQ(form->Edit1->Text(), "42");
    EXPECT_EQ(form->RadioGroup1->ItemIndex(), 1);
}
