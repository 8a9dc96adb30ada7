#include <gtest/gtest.h>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "forms/testing.h"
#include "test_window.h"

using forms::testing::FocusWidget;
using forms::testing::Press;

using Keyboard = TestFormTest;

TEST_F(Keyboard, FirstActivationFocusesTheFirstTabStop) {
    EXPECT_EQ(FocusWidget(), form->Edit1->Widget());
}

TEST_F(Keyboard, TabCyclesThroughNestedContainersAndPassesAnUnchosenRadioGroup) {
    // RadioA is unchecked, so the group box is entered at RadioB; the radio
    // group has nothing chosen and is passed over.
    const std::vector<TControl*> forward{form->RadioB, form->Inner, form->Button1, form->BitBtn1,
                                         form->Edit1};
    // The walk starts from Edit1, which has the focus once the form is shown, and ends there
    // again, so the backward walk can start from it without setting the focus.
    for (TControl* expected : forward) {
        Press(Qt::Key_Tab);
        EXPECT_EQ(FocusWidget(), expected->Widget()) << "expected " << expected->Name();
    }
    const std::vector<TControl*> backward{form->BitBtn1, form->Button1, form->Inner, form->RadioB,
                                          form->Edit1};
    for (TControl* expected : backward) {
        Press(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(FocusWidget(), expected->Widget()) << "expected " << expected->Name();
    }
}

TEST_F(Keyboard, ARadioGroupBecomesATabStopAtItsChosenItem) {
    forms::testing::Click(form->RadioGroup1->ItemWidget(1));
    EXPECT_EQ(form->RadioGroup1->ItemIndex(), 1);
    // With an item chosen the group stands between Inner and Button1 and takes a single stop: the
    // second Tab leaves it and does not visit its other items.
    form->Inner->SetFocus();
    Press(Qt::Key_Tab);
    EXPECT_EQ(FocusWidget(), form->RadioGroup1->ItemWidget(1));
    Press(Qt::Key_Tab);
    EXPECT_EQ(FocusWidget(), form->Button1->Widget());
}

TEST_F(Keyboard, ArrowsMoveTheCheckThroughTheGroupWithWrapAround) {
    form->RadioB->SetFocus();
    // With two radios, Down from RadioB and Up from RadioA show the wrap in both directions. Each
    // arrow moves focus and check together and fires a click, as the events show.
    Press(Qt::Key_Down);
    EXPECT_TRUE(form->RadioA->Checked());
    EXPECT_EQ(FocusWidget(), form->RadioA->Widget());
    Press(Qt::Key_Up);
    EXPECT_TRUE(form->RadioB->Checked());
    EXPECT_EQ(form->events, (std::vector<std::string>{"click RadioA", "click RadioB"}));
}

// A plain Qt radio beside the layer's is no member of their group.
TEST_F(Keyboard, ArrowsPassOverARadioThatIsNotTheLayers) {
    // It shares the parent of RadioB on purpose: Qt's own arrow keys treat sibling radios as one
    // group and could step onto it. The parent owns it, so the test does not delete it.
    auto* stranger =
        new QRadioButton(QStringLiteral("stranger"), form->RadioB->Widget()->parentWidget());
    // A child added to a parent already on the screen stays hidden until shown, and a hidden radio
    // would be passed over for that reason alone.
    stranger->show();
    form->RadioB->SetFocus();
    Press(Qt::Key_Down);
    EXPECT_TRUE(form->RadioA->Checked());
    Press(Qt::Key_Down);
    EXPECT_TRUE(form->RadioB->Checked());
    EXPECT_FALSE(stranger->isChecked());
}

TEST_F(Keyboard, EnterAndSpaceClickTheFocusedButtonButEnterInAFieldClicksNothing) {
    form->Button1->SetFocus();
    Press(Qt::Key_Return);
    Press(Qt::Key_Enter, Qt::KeypadModifier);
    Press(Qt::Key_Space);
    form->Edit1->SetFocus();
    Press(Qt::Key_Return);
    // Return, keypad Enter and Space give one click each; in the field, Return leaves only "key
    // 13", the carriage return, and no button is clicked for it.
    EXPECT_EQ(form->events, (std::vector<std::string>{"click Button1", "click Button1",
                                                      "click Button1", "key 13"}));
}

TEST_F(Keyboard, EscapeClicksTheCancelButtonWhereverTheFocusIsButNotWithModifiers) {
    form->Edit1->SetFocus();
    // With a modifier Escape is an ordinary character of the field.
    Press(Qt::Key_Escape, Qt::ShiftModifier);
    Press(Qt::Key_Escape, Qt::ControlModifier);
    EXPECT_EQ(form->events, (std::vector<std::string>{"key 27", "key 27"}));
    // The log is emptied so that the second list can show that a plain Escape clicks the cancel
    // button and leaves no "key 27" from the field.
    form->events.clear();
    Press(Qt::Key_Escape);
    form->RadioB->SetFocus();
    Press(Qt::Key_Escape);
    EXPECT_EQ(form->events, (std::vector<std::string>{"click BitBtn1", "click BitBtn1"}));
    EXPECT_EQ(form->ModalResult(), mrCancel);
}

TEST_F(Keyboard, AFieldSelectsAllWhenTabbedIntoButNotWhenClicked) {
    form->Edit1->SetText("12,5");
    form->BitBtn1->SetFocus();
    Press(Qt::Key_Tab);
    auto* edit = static_cast<QLineEdit*>(form->Edit1->Widget());
    ASSERT_EQ(FocusWidget(), edit);
    EXPECT_EQ(edit->selectedText(), QString("12,5"));

    // The focus leaves the field and its selection is dropped first, so that a selection found
    // afterwards could only come from the click.
    form->Button1->SetFocus();
    edit->deselect();
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(2, 5));
    EXPECT_EQ(FocusWidget(), edit);
    EXPECT_TRUE(edit->selectedText().isEmpty());

    form->Button1->SetFocus();
    // Focus set in code selects all, as tabbing in does.
    form->Edit1->SetFocus();
    EXPECT_EQ(edit->selectedText(), QString("12,5"));
}

class Pages : public ShownFormTest<TPagesForm> {
protected:
    QTabWidget* Tabs() const { return static_cast<QTabWidget*>(form->PageControl1->Widget()); }
};

TEST_F(Pages, FirstActivationFocusesTheTabsAndCtrlTabWrapsAround) {
    EXPECT_EQ(FocusWidget(), Tabs()->tabBar());
    // Two steps from the first page reach the third, one more wraps to the first, and a step
    // backwards from there wraps to the third.
    Press(Qt::Key_Tab, Qt::ControlModifier);
    Press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(form->PageControl1->ActivePage(), form->TabSheet3);
    Press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(form->PageControl1->ActivePage(), form->TabSheet1);
    Press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(form->PageControl1->ActivePage(), form->TabSheet3);
}

TEST_F(Pages, APageShownByAHandlerTakesTheFocusToItsFirstControl) {
    form->Next1->SetFocus();
    Press(Qt::Key_Return);
    EXPECT_EQ(form->PageControl1->ActivePage(), form->TabSheet2);
    EXPECT_EQ(FocusWidget(), form->Next2->Widget());
    Press(Qt::Key_Return);
    EXPECT_EQ(form->PageControl1->ActivePage(), form->TabSheet3);
    EXPECT_EQ(FocusWidget(), form->Next3->Widget());
}

// A handler may show a page while nothing has the focus (the window was just
// activated, or the focused control went away): the page's first control
// takes it, so the pupil's next Enter still presses its button.
TEST_F(Pages, APageShownWhileNoControlHasTheFocusGivesItToItsFirstControl) {
    FocusWidget()->clearFocus();
    ASSERT_EQ(FocusWidget(), nullptr);
    form->TabSheet2->Show();
    forms::testing::Settle();
    EXPECT_EQ(form->PageControl1->ActivePage(), form->TabSheet2);
    EXPECT_EQ(FocusWidget(), form->Next2->Widget());
    Press(Qt::Key_Return);
    EXPECT_EQ(form->PageControl1->ActivePage(), form->TabSheet3);
}

// Every program design declares its controls in tab order; this one does not,
// so only the tab order itself can put the stops in sequence.
TEST(TabOrder, FollowsTheDesignsTabOrderNotTheOrderOfCreation) {
    // Qt needs its application object before the first widget is made, so this stands before the
    // form.
    TestApplication app;
    const TFont sans{"MS Sans Serif", 11, fsNone, clWindowText};
    // TabOrder counts within one parent: First is 0, Box 1 and Third 2 on the form, while
    // InnerFirst 0 and InnerSecond 1 count inside Box. The walk goes through Box before it reaches
    // Third, though Third is declared first.
    const FormDesign design{
        .Name = "ShuffledForm",
        .Caption = "Порядок",
        .Bounds = {0, 0, 300, 200},
        .Font = sans,
        .Controls = {
            {.Name = "Third",
             .Kind = ControlKind::Edit,
             .Bounds = {8, 150, 100, 22},
             .TabOrder = 2},
            {.Name = "Box",
             .Kind = ControlKind::GroupBox,
             .Bounds = {8, 40, 200, 100},
             .TabOrder = 1},
            {.Name = "InnerSecond",
             .Kind = ControlKind::Button,
             .Parent = "Box",
             .Bounds = {8, 60, 75, 25},
             .TabOrder = 1},
            {.Name = "InnerFirst",
             .Kind = ControlKind::Button,
             .Parent = "Box",
             .Bounds = {8, 20, 75, 25},
             .TabOrder = 0},
            {.Name = "First", .Kind = ControlKind::Button, .Bounds = {8, 8, 75, 25}, .TabOrder = 0},
        }};
    TForm form(design);
    form.Show();
    forms::testing::Settle();
    std::vector<std::string> stops;
    for (int i = 0; i < 5; ++i) {
        // The stop is read before Tab is pressed, so the first one is the focus on showing and the
        // fifth proves the wrap. A lost focus becomes an empty name, which fails the comparison
        // instead of dereferencing null.
        stops.push_back(FocusWidget() != nullptr ? FocusWidget()->objectName().toStdString() : "");
        Press(Qt::Key_Tab);
    }
    EXPECT_EQ(stops,
              (std::vector<std::string>{"First", "InnerFirst", "InnerSecond", "Third", "First"}));
}

// Qt gives a page shown again the focus it had when it was left, which on a
// first visit happens to be the right control; on a page seen before, left from
// its page button with an option chosen, the layer's rule must pick the option.
TEST_F(Pages, APageShownAgainTakesTheFocusToItsChosenOption) {
    form->Next1->SetFocus();
    Press(Qt::Key_Return);
    ASSERT_EQ(form->PageControl1->ActivePage(), form->TabSheet2);
    ASSERT_EQ(FocusWidget(), form->Next2->Widget()) << "nothing chosen: the page button";
    forms::testing::Click(form->Choice2->ItemWidget(1));
    ASSERT_EQ(form->Choice2->ItemIndex(), 1);
    // Moving off the option matters: the last check proves something only if the control Qt
    // remembers and the chosen option differ, so the asserts stop the test when this setup fails.
    Press(Qt::Key_Tab);
    ASSERT_EQ(FocusWidget(), form->Next2->Widget());

    Press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(form->PageControl1->ActivePage(), form->TabSheet1);
    form->Next1->SetFocus();
    Press(Qt::Key_Return);
    EXPECT_EQ(form->PageControl1->ActivePage(), form->TabSheet2);
    EXPECT_EQ(FocusWidget(), form->Choice2->ItemWidget(1)) << "the focus belongs on the option";
}
