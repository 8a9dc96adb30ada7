// What assistive tools see of the layer's windows, read headless through
// Qt's accessibility interfaces, and the screen-reader tab-stop rule.

#include <gtest/gtest.h>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <stdexcept>

#include "forms/testing.h"
#include "speech/event_listeners.h"
#include "test_window.h"

namespace {

// Sets up small forms, drives them with captions, page turns, focus and keys, and compares the
// role, name, description and relations that Qt reports for the widgets. The tests reach those
// reports through the interface this helper returns, directly or by way of the other helpers, and
// read them again after a change because the answers follow the form's present state. Two forms
// are designed here to vary what a window reads out; the remaining form tests use the shared test
// form. The tab-stop tests also switch a screen-reader setting that lives outside the form, so
// their fixture puts it back. The last two tests need no form: one feeds a table to the listener
// rule, the other looks into a modal error box.
QAccessibleInterface* Accessible(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget);
}

QString NameOf(QWidget* widget) {
    return Accessible(widget)->text(QAccessible::Name);
}

// The labels differ in what they give the window to read: Question has text, Blank holds three
// spaces, Empty has no text and is left out of DescribedBy, and Result starts without text but is
// announced and listed. Only Result lies outside Panel1.
class TSpokenForm : public TForm {
public:
    // The base is built from the design before the Bound members are initialised. Each Bound
    // string repeats the Name of a control in Design(), so a rename has to be made in both places.
    TSpokenForm() : TForm(Design()) {}
    Bound<TPanel> Panel1{this, "Panel1"};
    Bound<TLabel> Question{this, "Question"};
    Bound<TLabel> Blank{this, "Blank"};
    Bound<TLabel> Empty{this, "Empty"};
    Bound<TLabel> Result{this, "Result"};
    Bound<TButton> Next{this, "Next"};

private:
    // The design is a local static: it is built on the first call and outlives every form, so the
    // returned reference stays valid.
    static const FormDesign& Design() {
        static const FormDesign design{
            .Name = "SpokenForm",
            .Caption = "Окно",
            .Bounds = {10, 10, 300, 200},
            .ClientSized = true,
            .Controls = {{.Name = "Panel1", .Kind = ControlKind::Panel, .Bounds = {0, 0, 300, 150}},
                         {.Name = "Question",
                          .Kind = ControlKind::Label,
                          .Parent = "Panel1",
                          .Bounds = {5, 5, 100, 20},
                          .Text = "Сколько будет"},
                         {.Name = "Blank",
                          .Kind = ControlKind::Label,
                          .Parent = "Panel1",
                          .Bounds = {5, 30, 100, 20},
                          .Text = "   "},
                         {.Name = "Empty",
                          .Kind = ControlKind::Label,
                          .Parent = "Panel1",
                          .Bounds = {5, 55, 100, 20}},
                         {.Name = "Result",
                          .Kind = ControlKind::Label,
                          .Bounds = {5, 155, 100, 20},
                          .Announced = true},
                         {.Name = "Next",
                          .Kind = ControlKind::Button,
                          .Bounds = {200, 160, 60, 25},
                          .Text = "=>",
                          .TabOrder = 0,
                          .AccessibleName = "Дальше"}},
            .DescribedBy = {"Question", "Blank", "Result"}};
        return design;
    }
};

using SpokenFormTest = ShownFormTest<TSpokenForm>;

// Two pages, each with its question; the window reads the question shown.
class TQuestionsForm : public TForm {
public:
    // Only the pages and the questions are bound; the page control and the radio group are there
    // for the layout and are not reached from the tests.
    TQuestionsForm() : TForm(Design()) {}
    Bound<TTabSheet> Page1{this, "Page1"};
    Bound<TTabSheet> Page2{this, "Page2"};
    Bound<TLabel> Question1{this, "Question1"};
    Bound<TLabel> Question2{this, "Question2"};

private:
    // Both questions stand in DescribedBy although they are never shown together. That lets the
    // tests tell a window that reads its whole list from one that reads just the labels on the
    // page shown.
    static const FormDesign& Design() {
        static const FormDesign design{
            .Name = "QuestionsForm",
            .Caption = "Тест",
            .Bounds = {0, 0, 300, 200},
            .ClientSized = true,
            .BorderStyle = bsDialog,
            .Controls =
                {{.Name = "Pages",
                  .Kind = ControlKind::PageControl,
                  .Bounds = {5, 5, 290, 190},
                  .TabOrder = 0},
                 {.Name = "Page1", .Kind = ControlKind::TabSheet, .Parent = "Pages", .Text = "1"},
                 {.Name = "Question1",
                  .Kind = ControlKind::Label,
                  .Parent = "Page1",
                  .Bounds = {5, 5, 200, 20},
                  .Text = "Чему равен ток?"},
                 {.Name = "Choice1",
                  .Kind = ControlKind::RadioGroup,
                  .Parent = "Page1",
                  .Bounds = {5, 40, 150, 90},
                  .Text = "Варианты",
                  .TabOrder = 0,
                  .Items = {"1 А", "2 А"}},
                 {.Name = "Page2", .Kind = ControlKind::TabSheet, .Parent = "Pages", .Text = "2"},
                 {.Name = "Question2",
                  .Kind = ControlKind::Label,
                  .Parent = "Page2",
                  .Bounds = {5, 5, 200, 20},
                  .Text = "Чему равно напряжение?"}},
            .DescribedBy = {"Question1", "Question2"}};
        return design;
    }
};

using QuestionPagesTest = ShownFormTest<TQuestionsForm>;

// The roles of what a label says it labels.
std::vector<QAccessible::Role> LabelledBy(TLabel* label) {
    // The roles keep the order in which the interface lists its relations, and the tests compare
    // whole vectors, so a change of order fails them too. An empty result means that the label
    // claims to label nothing.
    std::vector<QAccessible::Role> roles;
    for (const auto& [target, relation] :
         Accessible(label->Widget())->relations(QAccessible::Labelled)) {
        roles.push_back(target->role());
    }
    return roles;
}

// The announcement is the notification that appeared last under the label.
QAccessibleInterface* Announcement(TLabel* label) {
    // The loop has no early exit: a later visible notification replaces an earlier one, and null
    // is left when there is none. Hidden notifications are skipped, so one that is still a child
    // of the label but no longer shown does not count.
    QAccessibleInterface* found = nullptr;
    QAccessibleInterface* iface = Accessible(label->Widget());
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* child = iface->child(i);
        if (child->role() == QAccessible::Notification && !child->state().invisible) {
            found = child;
        }
    }
    return found;
}

}  // namespace

TEST_F(SpokenFormTest, OnlyTheWindowHasAWindowRole) {
    // This form is a dialog because it has a description to read; the shared test form, which
    // describes nothing, is expected to be a plain window further down.
    EXPECT_EQ(Accessible(form->Widget())->role(), QAccessible::Dialog);
    EXPECT_EQ(Accessible(form->Panel1->Widget())->role(), QAccessible::Pane);
    EXPECT_EQ(Accessible(form->Question->Widget())->role(), QAccessible::StaticText);
}

TEST_F(SpokenFormTest, TheWindowIsDescribedByItsLabelsAsTheyStandNow) {
    QAccessibleInterface* window = Accessible(form->Widget());
    EXPECT_EQ(window->text(QAccessible::Name), "Окно");
    // Blank and the still empty Result are listed in DescribedBy too, yet they add neither text
    // nor a separating space. Once Result holds a caption, it is joined to the question by one
    // space, in the order of the list.
    EXPECT_EQ(window->text(QAccessible::Description), "Сколько будет");
    form->Result->SetCaption("четыре");
    // The same interface pointer is asked again, so the description has to be worked out from the
    // labels at each query and not kept from the first one.
    EXPECT_EQ(window->text(QAccessible::Description), "Сколько будет четыре");
}

// A screen reader coming to a dialog from elsewhere reads its text alone,
// once; without one it reads the description twice.
TEST_F(SpokenFormTest, ADialogsTextIsItsNameAndItsPromptAsTheyStandNow) {
    QAccessibleTextInterface* text = Accessible(form->Widget())->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(0, -1), "Окно Сколько будет");
    EXPECT_EQ(text->characterCount(), 18);
    form->Result->SetCaption("четыре");
    EXPECT_EQ(text->text(0, text->characterCount()), "Окно Сколько будет четыре");
    EXPECT_EQ(text->selectionCount(), 0);
}

TEST_F(SpokenFormTest, LabelsSayTheirCaptionAndBlankLabelsSayNothing) {
    EXPECT_EQ(NameOf(form->Question->Widget()), "Сколько будет");
    EXPECT_EQ(NameOf(form->Blank->Widget()), "");
    EXPECT_EQ(NameOf(form->Empty->Widget()), "");
}

TEST_F(SpokenFormTest, ASymbolCaptionIsSpokenByItsDesignedName) {
    // The designed name replaces the caption for speech only: Caption() still returns the symbol
    // that is drawn on the button.
    EXPECT_EQ(NameOf(form->Next->Widget()), "Дальше");
    EXPECT_EQ(form->Next->Caption(), "=>");
}

TEST_F(SpokenFormTest, AnAnnouncedLabelAnnouncesEveryNewCaptionWithoutTakingTheFocus) {
    // Next gets the focus first, so that the later check can show that an announcement did not
    // move it.
    form->Next->SetFocus();
    form->Result->SetCaption("   ");
    // A caption of nothing but spaces counts as silence: no notification may appear for it.
    EXPECT_EQ(Announcement(form->Result), nullptr);
    form->Result->SetCaption("R = 5,00 ");
    QAccessibleInterface* said = Announcement(form->Result);
    ASSERT_NE(said, nullptr);
    // The spoken text is trimmed: the caption was set with a space at its end, and the
    // announcement lacks it.
    EXPECT_EQ(said->text(QAccessible::Name), "R = 5,00");
    EXPECT_FALSE(said->state().focusable);
    EXPECT_TRUE(form->Next->Focused());
    form->Result->SetCaption("R = 6,00");
    // The announcement is looked up afresh, as the helper returns the last visible one; the text
    // must be the second caption and not the first.
    EXPECT_EQ(Announcement(form->Result)->text(QAccessible::Name), "R = 6,00");
    EXPECT_EQ(NameOf(form->Question->Widget()),
              "Сколько будет");  // unannounced labels say nothing new
    EXPECT_EQ(Announcement(form->Question), nullptr);
}

// A screen reader reads a dialog's labels that label nothing once more after
// its description, or before an announcement in it: the labels say what they
// are read for.
TEST_F(SpokenFormTest, LabelsReadByTheWindowOrAnAnnouncementSaySo) {
    // Question is read as part of the window's description, so it names the dialog. Empty is not
    // in that list and has no text, so it names nothing.
    EXPECT_EQ(LabelledBy(form->Question), std::vector{QAccessible::Dialog});
    EXPECT_TRUE(LabelledBy(form->Empty).empty());
    form->Result->SetCaption("R = 5,00");
    // After the caption is set, Result is read twice over, by the window and by its own
    // announcement, and it has to list both, the dialog first.
    EXPECT_EQ(LabelledBy(form->Result),
              (std::vector{QAccessible::Dialog, QAccessible::Notification}));
}

// A screen reader reads the window's description as the window becomes
// active, and the loose labels of a page when the focus enters it: the
// question of the page shown is read by the window alone, that of a page
// turned to by its page, until the window is next activated.
TEST_F(QuestionPagesTest, TheWindowReadsTheQuestionShownAndAPageTurnedToReadsItsOwn) {
    QAccessibleInterface* window = Accessible(form->Widget());
    // The description belongs to the moment of activation, so the test waits for that before it
    // reads anything.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form->Widget()));
    EXPECT_EQ(window->text(QAccessible::Description), "Чему равен ток?");
    EXPECT_EQ(LabelledBy(form->Question1), std::vector{QAccessible::Dialog});

    // Turning the page does not activate the window again. The description becomes empty instead
    // of moving on to the second question, and neither label names the dialog, which leaves
    // Question2 loose for its page to read.
    form->Page2->Show();
    EXPECT_EQ(window->text(QAccessible::Description), "");
    EXPECT_TRUE(LabelledBy(form->Question1).empty());
    EXPECT_TRUE(LabelledBy(form->Question2).empty());

    // The form can only become active anew after another window has taken the activation from it.
    // Both changes pass through the event loop, hence a wait after each; without the first, the
    // form might never have lost the activation.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    form->Widget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form->Widget()));
    EXPECT_EQ(window->text(QAccessible::Description), "Чему равно напряжение?");
    // The new activation hands the question of the page now shown to the window, so the label
    // names the dialog again.
    EXPECT_EQ(LabelledBy(form->Question2), std::vector{QAccessible::Dialog});

    // A page turned back to is new again.
    form->Page1->Show();
    // Question1 was read by the window at the start, but that does not last: after the turn back
    // it must be loose again, or its page would not read it.
    EXPECT_TRUE(LabelledBy(form->Question1).empty());
}

// A screen reader says a layer of no name by its role alone; the pages'
// stack of a page control is passed over.
TEST_F(QuestionPagesTest, APageSitsInANamelessPane) {
    // The stack is no control of the design, so it is reached as the accessible parent of a page.
    QAccessibleInterface* stack = Accessible(form->Page1->Widget())->parent();
    ASSERT_NE(stack, nullptr);
    EXPECT_EQ(stack->role(), QAccessible::Pane);
    EXPECT_EQ(stack->text(QAccessible::Name), "");
}

// The tab row tells the tab shown by its state and offers no selection: a
// screen reader that read the row's selection after a page turn would move
// its focus from the page's first control to the tab and read the page again.
TEST_F(QuestionPagesTest, TheTabRowTellsThePageShownAndOffersNoSelection) {
    QTabBar* bar =
        static_cast<QTabWidget*>(form->Page1->Widget()->parentWidget()->parentWidget())->tabBar();
    QAccessibleInterface* row = Accessible(bar);
    EXPECT_EQ(row->role(), QAccessible::PageTabList);
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    EXPECT_EQ(row->interface_cast(QAccessible::SelectionInterface), nullptr);
#endif
    ASSERT_EQ(row->childCount(), 2);
    form->Page2->Show();
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        QAccessibleInterface* tab = row->child(i);
        EXPECT_EQ(tab->role(), QAccessible::PageTab);
        EXPECT_EQ(tab->text(QAccessible::Name), QString::number(i + 1));
        EXPECT_EQ(tab->state().selected, i == 1);
        EXPECT_EQ(tab->parent(), row);
        EXPECT_EQ(row->indexOfChild(tab), i);
        EXPECT_EQ(row->child(i), tab);  // the same interface each time
    }
    EXPECT_EQ(row->text(QAccessible::Name), "2");
    row->child(0)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(form->Page1->Widget()->isVisible());
}

TEST_F(SpokenFormTest, ACaptionSpokenInMoreWordsKeepsItsLineAndIsHeardWhole) {
    // The second argument is what is spoken, the first what is drawn. The label's name and its
    // announcement both take the longer text, while Caption() keeps the short one.
    form->Result->SetCaption("R = 5,00", "R = 5,00 Ом");
    EXPECT_EQ(form->Result->Caption(), "R = 5,00");
    EXPECT_EQ(NameOf(form->Result->Widget()), "R = 5,00 Ом");
    EXPECT_EQ(Announcement(form->Result)->text(QAccessible::Name), "R = 5,00 Ом");
    form->Result->SetCaption("R = 6,00");
    // A caption set without spoken words drops the earlier ones: otherwise the label would go on
    // saying 5,00 while it shows 6,00.
    EXPECT_EQ(NameOf(form->Result->Widget()), "R = 6,00");
}

using Spoken = TestFormTest;

// A screen reader says a dialog's name again before each announcement in it.
TEST_F(Spoken, AWindowThatDescribesNothingIsAPlainWindow) {
    EXPECT_EQ(Accessible(form->Widget())->role(), QAccessible::Window);
    EXPECT_EQ(Accessible(form->Widget())->textInterface(), nullptr);
}

TEST_F(Spoken, AnEmptyLabelInAGroupBoxIsNotNamedAfterTheGroup) {
    form->Caption->SetCaption("");
    EXPECT_EQ(NameOf(form->Caption->Widget()), "");
}

TEST_F(Spoken, TheToggleActionOfASwitchRunsItsHandlerOnce) {
    QAccessibleActionInterface* actions = Accessible(form->RadioA->Widget())->actionInterface();
    ASSERT_NE(actions, nullptr);
    actions->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(form->RadioA->Checked());
    // The handler's log is compared whole. It is never cleared between the two actions, so the
    // same single entry after the second one proves that toggling a checked radio button neither
    // unchecks it nor runs the handler again.
    EXPECT_EQ(form->events, (std::vector<std::string>{"click RadioA"}));
    actions->doAction(QAccessibleActionInterface::toggleAction());  // already checked
    EXPECT_TRUE(form->RadioA->Checked());
    EXPECT_EQ(form->events, (std::vector<std::string>{"click RadioA"}));
}

// The box around radio items is heard as the part they sit in; were it also
// their label, a screen reader would say its caption twice on entering and
// again at every arrow.
TEST_F(Spoken, RadioItemsSayTheirCaptionAndCheckAndAreNotLabelledByTheirBox) {
    struct Item {
        QWidget* Radio;
        const char* Caption;
        bool Checked;
    };
    // The rows take both ways a radio button comes about: placed by itself on the form, or made as
    // an item of a radio group. RadioB is the one that starts checked, which keeps the check of
    // the state from passing on false alone.
    const Item items[] = {{form->RadioA->Widget(), "А", false},
                          {form->RadioB->Widget(), "Б", true},
                          {form->RadioGroup1->ItemWidget(0), "один", false},
                          {form->RadioGroup1->ItemWidget(2), "три", false}};
    for (const Item& item : items) {
        SCOPED_TRACE(item.Caption);
        QAccessibleInterface* radio = Accessible(item.Radio);
        EXPECT_EQ(radio->role(), QAccessible::RadioButton);
        EXPECT_EQ(radio->text(QAccessible::Name), item.Caption);
        EXPECT_TRUE(radio->state().checkable);
        EXPECT_EQ(radio->state().checked, item.Checked);
        // The absence of the relation is checked from the item's side here and from the group's
        // side below, since a screen reader may ask either.
        EXPECT_TRUE(radio->relations(QAccessible::Label).isEmpty());
    }
    QAccessibleInterface* group = Accessible(form->RadioGroup1->Widget());
    EXPECT_EQ(group->role(), QAccessible::Grouping);
    EXPECT_EQ(group->text(QAccessible::Name), "Варианты");
    EXPECT_TRUE(group->relations(QAccessible::Labelled).isEmpty());
    // Other controls in a box keep it as their label, both ways.
    QAccessibleInterface* box = Accessible(form->GroupBox1->Widget());
    // The objects are compared by identity, so Inner has to be the one control that the box
    // labels; a radio button in the list would fail the test.
    std::vector<QObject*> labelled;
    for (const auto& [target, relation] : box->relations(QAccessible::Labelled)) {
        labelled.push_back(target->object());
    }
    EXPECT_EQ(labelled, std::vector<QObject*>{form->Inner->Widget()});
    EXPECT_EQ(Accessible(form->Inner->Widget())->relations(QAccessible::Label).size(), 1);
}

// A screen reader names a radio item's group after the nearest named pane
// above it, at every arrow, unless a list comes first: the items sit in a
// nameless list of their box, which the tree reads both ways.
TEST_F(Spoken, RadioItemsOfAGroupSitInANamelessListOfTheirBox) {
    QAccessibleInterface* group = Accessible(form->RadioGroup1->Widget());
    ASSERT_EQ(group->childCount(), 1);
    QAccessibleInterface* list = group->child(0);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::List);
    EXPECT_EQ(list->text(QAccessible::Name), "");
    EXPECT_EQ(list->parent(), group);
    EXPECT_EQ(group->indexOfChild(list), 0);
    ASSERT_EQ(list->childCount(), form->RadioGroup1->ItemCount());
    for (int i = 0; i < form->RadioGroup1->ItemCount(); ++i) {
        SCOPED_TRACE(i);
        QAccessibleInterface* item = Accessible(form->RadioGroup1->ItemWidget(i));
        EXPECT_EQ(item->parent(), list);
        EXPECT_EQ(list->child(i), item);
        EXPECT_EQ(list->indexOfChild(item), i);
    }
    // Switches in a box with other controls share one list; the others sit in the box.
    QAccessibleInterface* box = Accessible(form->GroupBox1->Widget());
    QAccessibleInterface* switches = Accessible(form->RadioA->Widget())->parent();
    EXPECT_EQ(switches->role(), QAccessible::List);
    EXPECT_EQ(switches, Accessible(form->RadioB->Widget())->parent());
    EXPECT_EQ(switches->parent(), box);
    EXPECT_EQ(Accessible(form->Inner->Widget())->parent(), box);
    EXPECT_EQ(box->childCount(), 2);
}

// A field is heard with what it holds at every length: Qt's own interface
// took a long text, which the field does not show to Qt, for a password.
TEST_F(Spoken, AFieldIsReadAsEditableTextWithItsContentAtEveryLength) {
    // One word of 3000 letters is longer than a stretch of text that an interface might look at to
    // find word boundaries, so a word cut short would show up below.
    const QString word(3000, QChar(u'ж'));
    // The lengths are lower bounds. The fixed part has 11 + 3000 + 5 = 3016 characters, so 40 adds
    // no padding; 6000 takes 272 repeats of 11 characters and ends at 6008, and 30000 takes 2454
    // and ends at 30010.
    for (const int length : {40, 6000, 30'000}) {
        SCOPED_TRACE(length);
        QString text = "Закон Ома: " + word + " ток.";
        while (text.size() < length) {
            text += " напряжение";
        }
        form->Edit1->SetText(text.toStdString());
        form->Edit1->SetFocus();
        // The cast is unchecked and relies on Edit1 being a line edit underneath. The cursor set
        // through it must come back from the accessible interface.
        auto* field = static_cast<QLineEdit*>(form->Edit1->Widget());
        field->setCursorPosition(3);
        QAccessibleInterface* iface = Accessible(field);
        EXPECT_EQ(iface->role(), QAccessible::EditableText);
        EXPECT_FALSE(iface->state().passwordEdit);
        EXPECT_TRUE(iface->state().editable);
        EXPECT_EQ(iface->text(QAccessible::Value), text);
        QAccessibleTextInterface* spoken = iface->textInterface();
        ASSERT_NE(spoken, nullptr);
        EXPECT_EQ(spoken->characterCount(), text.size());
        EXPECT_EQ(spoken->text(0, 5), "Закон");
        const int size = static_cast<int>(text.size());
        EXPECT_EQ(spoken->cursorPosition(), 3);
        // Items longer than the stretch first looked at stay whole.
        int start = 0;
        int end = 0;
        // The offset -2 stands for the cursor, which is at 3, inside the first word, so that word
        // is returned.
        EXPECT_EQ(spoken->textAtOffset(-2, QAccessible::WordBoundary, &start, &end), "Закон");
        EXPECT_EQ(spoken->textAtOffset(1500, QAccessible::WordBoundary, &start, &end), word);
        // The long word starts after the 11 characters of the opening words and runs to 11 + 3000
        // = 3011, the end being exclusive. The items on either side are the separators, not the
        // neighbouring words.
        EXPECT_EQ(std::pair(start, end), std::pair(11, 3011));
        EXPECT_EQ(spoken->textBeforeOffset(1500, QAccessible::WordBoundary, &start, &end), ": ");
        EXPECT_EQ(spoken->textAfterOffset(1500, QAccessible::WordBoundary, &start, &end), " ");
        EXPECT_EQ(spoken->textAtOffset(12, QAccessible::CharBoundary, &start, &end), "ж");
        const QString sentence =
            spoken->textAtOffset(1500, QAccessible::SentenceBoundary, &start, &end);
        EXPECT_EQ(start, 0);
        EXPECT_TRUE(sentence.startsWith("Закон Ома: ") && sentence.contains("ток."));
        // A field has a single line, so the line at any offset is the whole text, even at the
        // greatest length.
        EXPECT_EQ(spoken->textAtOffset(0, QAccessible::LineBoundary, &start, &end), text);
        // Nothing follows the last character: the answer is an empty string, not a repeat of the
        // last word.
        EXPECT_EQ(spoken->textAfterOffset(size - 1, QAccessible::WordBoundary, &start, &end), "");
        QAccessibleEditableTextInterface* editable = iface->editableTextInterface();
        ASSERT_NE(editable, nullptr);
        editable->replaceText(0, 5, "Law");
        // The edit must reach the field itself: the first five characters are replaced and the
        // rest stays. The next round sets the text anew, so the change does not carry over.
        EXPECT_EQ(field->text(), "Law" + text.mid(5));
    }
}

// A screen reader splits what it reads of a field at the edges of its
// attribute runs and drops what lies past the last: one run spans the text,
// or a field entered with "Петя" selected would be heard as "Пет".
TEST_F(Spoken, OneRunOfNoAttributesSpansAFieldsText) {
    for (const char* text : {"Петя", "10", "0,5", "2"}) {
        SCOPED_TRACE(text);
        form->Edit1->SetText(text);
        QAccessibleTextInterface* spoken = Accessible(form->Edit1->Widget())->textInterface();
        const int size = spoken->characterCount();
        for (int offset = 0; offset <= size; ++offset) {
            int start = -2;
            int end = -2;
            EXPECT_EQ(spoken->attributes(offset, &start, &end), "");
            EXPECT_EQ(std::pair(start, end), std::pair(0, size)) << offset;
        }
    }
}

// Relabelled, a field is heard by its new caption alone: its name follows
// the caption, which is not its label besides.
TEST_F(Spoken, AFieldIsNamedByItsCaptionAsItStandsNow) {
    QAccessibleInterface* field = Accessible(form->Edit1->Widget());
    form->Caption->SetCaption("Длинна проводника");
    EXPECT_EQ(field->text(QAccessible::Name), "Длинна проводника");
    EXPECT_TRUE(field->relations(QAccessible::Label).isEmpty());
    // The caption still says what it captions.
    std::vector<QObject*> captioned;
    for (const auto& [target, relation] :
         Accessible(form->Caption->Widget())->relations(QAccessible::Labelled)) {
        captioned.push_back(target->object());
    }
    EXPECT_EQ(captioned, std::vector<QObject*>{form->Edit1->Widget()});
}

// The tab stops of RadioGroup1, nothing chosen, whose items come between
// Inner and Button1 in the tab order.
class ScreenReaderTabStops : public TestFormTest {
protected:
    // The setting is no part of the form, so it would outlast the test. TearDown runs after a
    // failed assertion as well, which keeps later tests from inheriting a running screen reader.
    void TearDown() override { forms::testing::SetScreenReaderRunning(false); }
    // Starts from the stop just before the group and returns what holds the focus after one Tab.
    // The screen-reader setting has to be made before the call.
    QWidget* AfterTabFromInner() {
        form->Inner->SetFocus();
        forms::testing::Press(Qt::Key_Tab);
        return forms::testing::FocusWidget();
    }
};

TEST_F(ScreenReaderTabStops, WithoutAScreenReaderAnUnansweredGroupIsPassedOver) {
    forms::testing::SetScreenReaderRunning(false);
    EXPECT_EQ(AfterTabFromInner(), form->Button1->Widget());
}

TEST_F(ScreenReaderTabStops, WithAScreenReaderItIsAStopAtItsFirstOptionAndLandingChoosesNothing) {
    forms::testing::SetScreenReaderRunning(true);
    EXPECT_EQ(AfterTabFromInner(), form->RadioGroup1->ItemWidget(0));
    // Landing on the first option must leave the group unanswered, at index -1. The second Tab
    // then leaves the group at once, so its items form one stop, and Shift+Tab comes back to the
    // same option, where Space finally chooses it.
    EXPECT_EQ(form->RadioGroup1->ItemIndex(), -1);
    forms::testing::Press(Qt::Key_Tab);
    EXPECT_EQ(forms::testing::FocusWidget(), form->Button1->Widget());
    forms::testing::Press(Qt::Key_Tab, Qt::ShiftModifier);
    forms::testing::Press(Qt::Key_Space);
    EXPECT_EQ(form->RadioGroup1->ItemIndex(), 0);
}

TEST_F(ScreenReaderTabStops, TheRuleFollowsTheScreenReaderWhileTheProgramRuns) {
    forms::testing::SetScreenReaderRunning(true);
    // Switching on and off again before the Tab shows that the rule is not kept from the first
    // time a screen reader was seen.
    forms::testing::SetScreenReaderRunning(false);
    EXPECT_EQ(AfterTabFromInner(), form->Button1->Widget());
}

TEST(ScreenReaderSignal, AScreenReaderIsOneTheDesktopNamesOrOneListeningForFocus) {
    using forms::EventListener;
    struct Case {
        const char* Name;
        bool Enabled;
        std::vector<EventListener> Listeners;
        bool Expected;
    };
    // The desktop setting is enough without listeners. Otherwise a listener counts if what it
    // asked for includes focus changes: the exact event, a shorter pattern that covers it, the
    // empty pattern that covers everything, or the older focus event. Listening for other events
    // does not count.
    const std::vector<Case> cases{
        {"nothing", false, {}, false},
        {"desktop setting", true, {}, true},
        {"focus listener", false, {{":1.7", "Object:StateChanged:Focused"}}, true},
        {"legacy focus event", false, {{":1.7", "Focus:"}}, true},
        {"all state changes", false, {{":1.7", "Object:StateChanged:"}}, true},
        {"all events", false, {{":1.7", ""}}, true},
        {"tree reader",
         false,
         {{":1.7", "Object:ChildrenChanged:Add"}, {":1.7", "Window:Activate:"}},
         false},
        {"other state", false, {{":1.7", "Object:StateChanged:Checked"}}, false},
        {"our own connection", false, {{":1.3", "Focus:"}}, false},
    };
    for (const Case& c : cases) {
        // The last argument is the program's own connection. A listener under :1.3 is therefore
        // ignored even when it asks for focus events, or the program would take itself for a
        // screen reader.
        EXPECT_EQ(forms::ScreenReaderListens(c.Enabled, c.Listeners, ":1.3"), c.Expected) << c.Name;
    }
}

TEST(SpokenReports, TheFailureReportSaysItIsAnError) {
    TestApplication app;
    QString boxName;
    QString iconName;
    // The answer is set up before the exception is shown, because the box holds up the call. The
    // zero timer puts the look at the box off to the event loop, when it is the active modal
    // widget. A failed assertion leaves only the inner lambda; both names then stay empty and the
    // checks at the end fail as well.
    forms::testing::AnswerBoxes([&] {
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            boxName = NameOf(box);
            for (QLabel* label : box->findChildren<QLabel*>()) {
                // The icon is told from the text labels of the box by its pixmap.
                if (!label->pixmap().isNull()) {
                    iconName = NameOf(label);
                }
            }
        });
        app.app.ShowException(std::runtime_error("Floating point overflow"));
    });
    EXPECT_EQ(iconName, "Ошибка");
    EXPECT_EQ(boxName, QString::fromStdString(app.app.Title()) + ": Ошибка");
}
