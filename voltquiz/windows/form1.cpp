#include "voltquiz/windows/form1.h"

#include "voltquiz/windows/form4.h"

TForm1* Form1 = nullptr;

TForm1::TForm1() : TForm(Form1Design()) {
    Button1->OnClick = Handler(&TForm1::Button1Click);
    Button2->OnClick = Handler(&TForm1::Button2Click);
}

// The name window appears before this one goes, so a window is visible throughout.
void TForm1::Button1Click(TObject* /*Sender*/) {
    Form4->Show();
    Hide();
}

void TForm1::Button2Click(TObject* /*Sender*/) {
    Close();
}
