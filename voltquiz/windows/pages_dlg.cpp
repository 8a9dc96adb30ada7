#include "voltquiz/windows/pages_dlg.h"

#include <array>
#include <cstdint>

#include "voltquiz/core/score_quiz.h"
#include "voltquiz/windows/form3.h"

TPagesDlg* PagesDlg = nullptr;

TPagesDlg::TPagesDlg() : TForm(PagesDlgDesign()) {
    Button1->OnClick = Handler(&TPagesDlg::Button1Click);
    Button2->OnClick = Handler(&TPagesDlg::Button2Click);
    Button3->OnClick = Handler(&TPagesDlg::Button3Click);
    Button4->OnClick = Handler(&TPagesDlg::Button4Click);
    Button5->OnClick = Handler(&TPagesDlg::Button5Click);
    Button6->OnClick = Handler(&TPagesDlg::Button6Click);
    Button7->OnClick = Handler(&TPagesDlg::Button7Click);
    Button8->OnClick = Handler(&TPagesDlg::Button8Click);
    Button9->OnClick = Handler(&TPagesDlg::Button9Click);
    Button10->OnClick = Handler(&TPagesDlg::Button10Click);
}

// Each "=>" names its own target page; none looks at the active page or the selections.
void TPagesDlg::Button1Click(TObject* /*Sender*/) {
    TabSheet2->Show();
}

void TPagesDlg::Button2Click(TObject* /*Sender*/) {
    TabSheet3->Show();
}

void TPagesDlg::Button3Click(TObject* /*Sender*/) {
    TabSheet4->Show();
}

void TPagesDlg::Button4Click(TObject* /*Sender*/) {
    TabSheet5->Show();
}

void TPagesDlg::Button5Click(TObject* /*Sender*/) {
    TabSheet6->Show();
}

void TPagesDlg::Button6Click(TObject* /*Sender*/) {
    TabSheet7->Show();
}

void TPagesDlg::Button7Click(TObject* /*Sender*/) {
    TabSheet8->Show();
}

void TPagesDlg::Button8Click(TObject* /*Sender*/) {
    TabSheet9->Show();
}

void TPagesDlg::Button9Click(TObject* /*Sender*/) {
    TabSheet10->Show();
}

// The groups are read in page order, which is not their numbering; the result window is
// filled completely before it shows, and shows before this window hides.
void TPagesDlg::Button10Click(TObject* /*Sender*/) {
    const std::array<std::int32_t, 10> selections{
        RadioGroup1->ItemIndex(), RadioGroup4->ItemIndex(), RadioGroup2->ItemIndex(),
        RadioGroup3->ItemIndex(), RadioGroup5->ItemIndex(), RadioGroup6->ItemIndex(),
        RadioGroup7->ItemIndex(), RadioGroup8->ItemIndex(), RadioGroup9->ItemIndex(),
        RadioGroup10->ItemIndex()};
    const QuizResult result = ScoreQuiz(selections);
    Form3->Label1->SetCaption("Процент выполнения: ");
    Form3->Label2->SetCaption(result.PercentText);
    Form3->Label3->SetCaption("Ваша оценка:");
    Form3->Label5->SetCaption(result.GradeText);
    Form3->Label6->SetCaption(result.VerdictText);
    Form3->Show();
    Hide();
}
