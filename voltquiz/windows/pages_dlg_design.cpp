#include "voltquiz/windows/pages_dlg.h"

#include <cstddef>
#include <deque>
#include <string>

#include "voltquiz/core/question_bank.h"
#include "voltquiz/windows/form_font.h"
#include "voltquiz/windows/question_page_layout.h"

namespace {

constexpr std::string_view kOptionGroupCaption = "  Варианты ответа  ";
constexpr TFont kQuestionFont{"Times New Roman", 16, fsNone, clWindowText};

// The spoken texts made here live as long as the design.
std::string_view Keep(std::string text) {
    static std::deque<std::string> kept;
    return kept.emplace_back(std::move(text));
}

// One page: its sheet, the question, the options, the page button and, if any, the figure.
// A screen reader hears the question, with the figure's values, from its label: read by the
// window as it appears, or by the page when the focus enters a page turned to. The sheet and
// its tab say only which question it is: a description of theirs would be read beside it.
void AddQuestionPage(std::vector<ControlDesign>& rows, const Question& question,
                     const QuestionPageLayout& page) {
    const std::string_view spokenQuestion =
        page.FigureWords.empty()
            ? question.Text
            : Keep(std::string(question.Text) + ". " + std::string(page.FigureWords));
    rows.push_back({.Name = page.TabSheet,
                    .Kind = ControlKind::TabSheet,
                    .Parent = "PageControl1",
                    .Text = question.PageCaption,
                    .AccessibleName = Keep("Вопрос " + std::string(question.PageCaption))});
    rows.push_back({.Name = page.Label,
                    .Kind = ControlKind::Label,
                    .Parent = page.TabSheet,
                    .Bounds = {15, 25, page.LabelWidth, page.LabelHeight},
                    .Text = question.Text,
                    .Font = kQuestionFont,
                    .WordWrap = true,
                    .AccessibleName = spokenQuestion});
    rows.push_back({.Name = page.RadioGroup,
                    .Kind = ControlKind::RadioGroup,
                    .Parent = page.TabSheet,
                    .Bounds = {15, page.GroupTop, 185, 105},
                    .Text = kOptionGroupCaption,
                    .Font = page.GroupFont,
                    .TabOrder = 0,
                    .Items = {question.Options.begin(), question.Options.end()}});
    rows.push_back({.Name = page.Button,
                    .Kind = ControlKind::Button,
                    .Parent = page.TabSheet,
                    .Bounds = {288, 200, 75, 25},
                    .Text = page.ButtonCaption,
                    .Font = page.ButtonFont,
                    .TabOrder = 1,
                    .AccessibleName = page.ButtonSpokenName});
    if (question.Figure) {
        rows.push_back({.Name = page.Image,
                        .Kind = ControlKind::Image,
                        .Parent = page.TabSheet,
                        .Bounds = {240, 80, page.ImageWidth, page.ImageHeight},
                        .Picture = {.Bytes = question.Figure->BitmapBytes,
                                    .Drawing = question.Figure->DrawingBytes},
                        .AccessibleName = page.FigureName,
                        .AccessibleDescription = page.FigureWords});
    }
}

FormDesign MakePagesDlgDesign() {
    FormDesign design{.Name = "PagesDlg",
                      .Caption = "ТЕСТ.",
                      .Bounds = {0, 0, 433, 302},
                      .ClientSized = true,
                      .Position = poScreenCenter,
                      .BorderStyle = bsDialog,
                      .Color = clBtnFace,
                      .Font = kFormFont,
                      .Controls = {
                          {.Name = "Panel1",
                           .Kind = ControlKind::Panel,
                           .Bounds = {0, 0, 433, 268},
                           .TabOrder = 0,
                           .Align = alClient,
                           .Margin = 5},
                          {.Name = "PageControl1",
                           .Kind = ControlKind::PageControl,
                           .Parent = "Panel1",
                           .Bounds = {5, 5, 423, 258},
                           .Font = TFont{"Times New Roman", 13, fsNone, clBlack},
                           .TabOrder = 0},
                      }};
    const auto& bank = QuestionBank();
    const auto& pages = QuestionPageLayouts();
    for (std::size_t index = 0; index < bank.size(); ++index) {
        AddQuestionPage(design.Controls, bank[index], pages[index]);
        // The question of the page shown is what the window asks.
        design.DescribedBy.push_back(pages[index].Label);
    }
    design.Controls.push_back({.Name = "Panel2",
                               .Kind = ControlKind::Panel,
                               .Bounds = {0, 268, 433, 34},
                               .TabOrder = 1,
                               .Align = alBottom});
    return design;
}

}  // namespace

const FormDesign& PagesDlgDesign() {
    static const FormDesign design = MakePagesDlgDesign();
    return design;
}
