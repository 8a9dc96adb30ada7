/*
 * Creates the windows behind the global form pointers, which click handlers dereference without a
 * check, so this has to run before any click.
 */
#include "voltquiz/windows/voltquiz_forms.h"

#include "voltquiz/windows/form1.h"
#include "voltquiz/windows/form3.h"
#include "voltquiz/windows/form4.h"
#include "voltquiz/windows/pages_dlg.h"

void CreateVoltquizForms() {
    Application->Initialize();
    // The first window created is the main window.
    Application->CreateForm(Form1);
    Application->CreateForm(PagesDlg);
    Application->CreateForm(Form3);
    Application->CreateForm(Form4);
}
