#include "wirecalc/windows/wirecalc_forms.h"

#include "wirecalc/windows/form1.h"
#include "wirecalc/windows/form2.h"

void CreateWirecalcForms() {
    Application->Initialize();
    // The first window created is the main window.
    Application->CreateForm(Form1);
    Application->CreateForm(Form2);
}
