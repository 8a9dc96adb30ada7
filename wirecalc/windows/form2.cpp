/*
 * Builds the help window from its design and binds its switches by name.
 */
#include "wirecalc/windows/form2.h"

TForm2* Form2 = nullptr;

TForm2::TForm2() : TForm(Form2Design()) {
    Bind(RadioButton4, "RadioButton4");
    Bind(RadioButton3, "RadioButton3");
    Bind(RadioButton2, "RadioButton2");
    Bind(RadioButton1, "RadioButton1");
}
