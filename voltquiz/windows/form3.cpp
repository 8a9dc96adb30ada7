#include "voltquiz/windows/form3.h"

TForm3* Form3 = nullptr;

TForm3::TForm3() : TForm(Form3Design()) {
    Bind(Label1, "Label1");
    Bind(Label2, "Label2");
    Bind(Label3, "Label3");
    Bind(Label4, "Label4");
    Bind(Label5, "Label5");
    Bind(Label6, "Label6");
    Bind(Button1, "Button1");
    Button1->OnClick = Handler(&TForm3::Button1Click);
}

// Not the main window, so this only hides it; with nothing else visible the program ends.
void TForm3::Button1Click(TObject* /*Sender*/) {
    Close();
}
