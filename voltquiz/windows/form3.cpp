#include "voltquiz/windows/form3.h"

TForm3* Form3 = nullptr;

TForm3::TForm3() : TForm(Form3Design()) {
    Button1->OnClick = Handler(&TForm3::Button1Click);
}

// Not the main window, so this only hides it; with nothing else visible the program ends.
void TForm3::Button1Click(TObject* /*Sender*/) {
    Close();
}
