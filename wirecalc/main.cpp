/*
 * Creates the application first, then its windows, then runs the program.
 */
#include "wirecalc/windows/wirecalc_forms.h"

int main(int argc, char* argv[]) {
    TApplication application(argc, argv, kWirecalcOptions);
    CreateWirecalcForms();
    Application->Run();
}
