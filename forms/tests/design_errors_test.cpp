// A design that cannot be built stops the program at once and names the window
// and the control, instead of showing a window that differs from its design.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/design.h"
#include "forms/form.h"
#include "test_support/table_rows.h"

namespace {

using test_support::PrintTo;

struct DesignErrorCase {
    std::string Name;
    std::vector<ControlDesign> Controls;
    std::string Message;  // a regular expression for what is printed on stderr
};

const ControlDesign kGroupBox{
    .Name = "GroupBox1", .Kind = ControlKind::GroupBox, .Bounds = {8, 8, 200, 100}};
const ControlDesign kEdit{
    .Name = "Edit1", .Kind = ControlKind::Edit, .Bounds = {8, 120, 120, 22}, .TabOrder = 0};

std::vector<DesignErrorCase> DesignErrorCases() {
    return {
        {"UnknownParent",
         {kGroupBox,
          {.Name = "Label6",
           .Kind = ControlKind::Label,
           .Parent = "Groupbox1",
           .Bounds = {8, 20, 60, 16},
           .Text = "R"}},
         "design error: BrokenForm: Label6 names the parent Groupbox1, not declared before it"},
        {"ParentDeclaredAfterTheChild",
         {{.Name = "Label6",
           .Kind = ControlKind::Label,
           .Parent = "GroupBox1",
           .Bounds = {8, 20, 60, 16},
           .Text = "R"},
          kGroupBox},
         "design error: BrokenForm: Label6 names the parent GroupBox1, not declared before it"},
        {"UnknownFocusControl",
         {kEdit,
          {.Name = "Label1",
           .Kind = ControlKind::Label,
           .Bounds = {8, 100, 60, 16},
           .Text = "Имя",
           .FocusControl = "Edit2"}},
         "design error: BrokenForm: Label1 has the focus control Edit2, which the design does "
         "not declare"},
        {"DuplicateName",
         {kEdit, {.Name = "Edit1", .Kind = ControlKind::Edit, .Bounds = {8, 150, 120, 22}}},
         "design error: BrokenForm: Edit1 is declared twice"},
    };
}

class DesignErrors : public ::testing::TestWithParam<DesignErrorCase> {};

TEST_P(DesignErrors, StopTheProgramNamingTheWindowAndTheControl) {
    // Qt has started threads by now; the child must start afresh, not fork them.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const FormDesign design{.Name = "BrokenForm",
                            .Caption = "Проба",
                            .Bounds = {0, 0, 300, 200},
                            .Controls = GetParam().Controls};
    EXPECT_DEATH({ TForm form(design); }, GetParam().Message);
}

INSTANTIATE_TEST_SUITE_P(Each, DesignErrors, ::testing::ValuesIn(DesignErrorCases()),
                         test_support::RowName());

const FormDesign kOneEditForm{
    .Name = "BrokenForm", .Caption = "Проба", .Bounds = {0, 0, 300, 200}, .Controls = {kEdit}};

// A window class whose member names a control the design lacks, or of another kind.
template <class Control>
class TMisboundForm : public TForm {
public:
    explicit TMisboundForm(std::string_view name) : TForm(kOneEditForm), member{this, name} {}
    Bound<Control> member;
};

TEST(ControlMembers, NamingNoControlOfTheirKindStopTheProgramNamingWindowAndControl) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        { TMisboundForm<TEdit> form("Edit2"); },
        "design error: BrokenForm: Edit2 is not a control of that kind in the design");
    EXPECT_DEATH(
        { TMisboundForm<TButton> form("Edit1"); },
        "design error: BrokenForm: Edit1 is not a control of that kind in the design");
}

}  // namespace
