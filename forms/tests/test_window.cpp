/*
 * Describes two small forms as constant data and gives them handlers whose effects tests can read.
 * A form's constructor passes its design to TForm, then hooks handlers to the controls, which the
 * Bound members find under the names used in the design. TTestForm appends clicks and key presses
 * to `events` in the order they come, while TPagesForm turns its pages. TestApplication sets up
 * the application, and the tests build it before they create a form.
 */
#include "test_window.h"

#include <stdexcept>

namespace {

const TFont kSans{"MS Sans Serif", 11, fsNone, clWindowText};

// The design is built on the first call and lives until the program ends, so the reference stays
// valid for any form made from it. It copies kSans, which is ready by then as long as no form is
// made during static initialisation.
const FormDesign& TestDesign() {
    // The names must match the strings of the Bound members in the header, and ButtonClick tests
    // for "Inner". A control with a Parent is placed from that parent's corner: RadioA at {8, 20}
    // lies inside GroupBox1, which itself starts at {8, 40}. TabOrder starts again from 0 inside
    // the group.
    static const FormDesign design{
        .Name = "TestForm",
        .Caption = "Проба",
        .Bounds = {100, 100, 408, 327},
        .Color = clMoneyGreen,
        .Font = kSans,
        .Controls = {
            {.Name = "Caption",
             .Kind = ControlKind::Label,
             .Bounds = {8, 8, 60, 16},
             .Text = "Имя ",
             .FocusControl = "Edit1"},
            {.Name = "Edit1", .Kind = ControlKind::Edit, .Bounds = {80, 8, 120, 22}, .TabOrder = 0},
            {.Name = "GroupBox1",
             .Kind = ControlKind::GroupBox,
             .Bounds = {8, 40, 200, 110},
             .Text = "Группа",
             .TabOrder = 1},
            {.Name = "RadioA",
             .Kind = ControlKind::RadioButton,
             .Parent = "GroupBox1",
             .Bounds = {8, 20, 150, 20},
             .Text = "А",
             .TabOrder = 0},
            {.Name = "RadioB",
             .Kind = ControlKind::RadioButton,
             .Parent = "GroupBox1",
             .Bounds = {8, 44, 150, 20},
             .Text = "Б",
             .TabOrder = 1,
             .Checked = true},
            {.Name = "Inner",
             .Kind = ControlKind::Button,
             .Parent = "GroupBox1",
             .Bounds = {8, 72, 75, 25},
             .Text = "Внутри",
             .TabOrder = 2},
            {.Name = "RadioGroup1",
             .Kind = ControlKind::RadioGroup,
             .Bounds = {220, 40, 170, 110},
             .Text = "Варианты",
             .TabOrder = 2,
             .Items = {"один", "два", "три"}},
            {.Name = "Button1",
             .Kind = ControlKind::Button,
             .Bounds = {8, 200, 75, 25},
             .Text = "Дальше",
             .TabOrder = 3},
            {.Name = "BitBtn1",
             .Kind = ControlKind::BitBtn,
             .Bounds = {100, 200, 97, 25},
             .Text = "Выход",
             .TabOrder = 4,
             .BitBtnKind = bkCancel},
        }};
    return design;
}

// ClientSized makes the 300 by 200 the inner area: the page control at 5 with a width of 290
// leaves a margin of 5 on either side. On the second page Choice2 comes before Next2 in the tab
// order although it stands below it, so the two orders can be told apart.
const FormDesign& PagesDesign() {
    static const FormDesign design{.Name = "PagesForm",
                                   .Caption = "Страницы",
                                   .Bounds = {0, 0, 300, 200},
                                   .ClientSized = true,
                                   .BorderStyle = bsDialog,
                                   .Font = kSans,
                                   .Controls = {
                                       {.Name = "PageControl1",
                                        .Kind = ControlKind::PageControl,
                                        .Bounds = {5, 5, 290, 190},
                                        .TabOrder = 0},
                                       {.Name = "TabSheet1",
                                        .Kind = ControlKind::TabSheet,
                                        .Parent = "PageControl1",
                                        .Text = "1"},
                                       {.Name = "Next1",
                                        .Kind = ControlKind::Button,
                                        .Parent = "TabSheet1",
                                        .Bounds = {10, 10, 75, 25},
                                        .Text = "=>",
                                        .TabOrder = 0},
                                       {.Name = "TabSheet2",
                                        .Kind = ControlKind::TabSheet,
                                        .Parent = "PageControl1",
                                        .Text = "2"},
                                       {.Name = "Choice2",
                                        .Kind = ControlKind::RadioGroup,
                                        .Parent = "TabSheet2",
                                        .Bounds = {10, 40, 150, 90},
                                        .TabOrder = 0,
                                        .Items = {"один", "два", "три"}},
                                       {.Name = "Next2",
                                        .Kind = ControlKind::Button,
                                        .Parent = "TabSheet2",
                                        .Bounds = {10, 10, 75, 25},
                                        .Text = "=>",
                                        .TabOrder = 1},
                                       {.Name = "TabSheet3",
                                        .Kind = ControlKind::TabSheet,
                                        .Parent = "PageControl1",
                                        .Text = "3"},
                                       {.Name = "Next3",
                                        .Kind = ControlKind::Button,
                                        .Parent = "TabSheet3",
                                        .Bounds = {10, 10, 75, 25},
                                        .Text = "=>",
                                        .TabOrder = 0},
                                   }};
    return design;
}

}  // namespace

// The base and the Bound members are constructed before this body runs, so the controls can be
// used here. RadioGroup1 gets no handler, so a choice made in it leaves nothing in `events`.
TTestForm::TTestForm() : TForm(TestDesign()) {
    RadioA->OnClick = Handler(&TTestForm::RadioClick);
    RadioB->OnClick = Handler(&TTestForm::RadioClick);
    Inner->OnClick = Handler(&TTestForm::ButtonClick);
    Button1->OnClick = Handler(&TTestForm::ButtonClick);
    BitBtn1->OnClick = Handler(&TTestForm::ButtonClick);
    Edit1->OnKeyPress = Handler(&TTestForm::EditKeyPress);
}

void TTestForm::RadioClick(TObject* Sender) {
    // The cast is not checked, so this handler may be hooked to controls only.
    events.push_back("click " + static_cast<TControl*>(Sender)->Name());
}

void TTestForm::ButtonClick(TObject* Sender) {
    const std::string& name = static_cast<TControl*>(Sender)->Name();
    // Recorded before the throw below, so a click that fails still shows in `events`; the report
    // tests count on that.
    events.push_back("click " + name);
    if (name == "Inner") {
        // Thrown without a full stop, so that a test can see the report add it.
        throw std::runtime_error("Сбой в обработчике");
    }
}

// Drops "x", turns "." into ",", and records every character it sees.
void TTestForm::EditKeyPress(TObject* /*Sender*/, char32_t& Key) {
    // The number is taken before Key is changed, so a dropped "x" is still recorded, as "key 120".
    events.push_back("key " + std::to_string(static_cast<unsigned>(Key)));
    // Key is a reference, and what is left in it is what the field gets. Zero drops the character:
    // typing "6x7" enters "67". Character 22 is dropped in the same way.
    if (Key == U'x' || Key == 22) {
        Key = 0;
    } else if (Key == U'.') {
        Key = U',';
    }
}

// Next3 is on the last page and is left without a handler.
TPagesForm::TPagesForm() : TForm(PagesDesign()) {
    Next1->OnClick = Handler(&TPagesForm::NextClick);
    Next2->OnClick = Handler(&TPagesForm::NextClick);
}

// Any sender but Next1 leads to the third page, so a further button hooked here would need a case
// of its own.
void TPagesForm::NextClick(TObject* Sender) {
    (Sender == Next1 ? TabSheet2 : TabSheet3)->Show();
}

// argc and argv are declared before app in the struct and so have their values when app's
// constructor takes them. Moving app above them would pass them uninitialised.
TestApplication::TestApplication(ApplicationOptions options) : app(argc, argv, options) {
    // Goes through Application and not the member, so it relies on that pointer being set once app
    // is constructed.
    Application->Initialize();
}
