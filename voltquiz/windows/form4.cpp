#include "voltquiz/windows/form4.h"

#include <string>

#include "forms/application.h"
#include "forms/text_direction.h"
#include "voltquiz/windows/form3.h"
#include "voltquiz/windows/pages_dlg.h"

TForm4* Form4 = nullptr;

TForm4::TForm4() : TForm(Form4Design()) {
    Button1->OnClick = Handler(&TForm4::Button1Click);
}

// Only a field without any character is refused: a name of blanks is the pupil's choice.
void TForm4::Button1Click(TObject* /*Sender*/) {
    const std::string name = Edit1->Text();
    if (name.empty()) {
        ShowMessage("Введите свое имя");
        return;
    }
    // Isolated, so that a right-to-left name keeps its comma after it.
    Form3->Label4->SetCaption(forms::Isolated(name) + ", ");
    PagesDlg->Show();
    Hide();
}
