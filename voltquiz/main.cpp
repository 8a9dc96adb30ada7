/*
 * Sets up the application, creates the forms and runs the event loop.
 */
#include "voltquiz/windows/voltquiz_forms.h"

// The application object comes first and outlives the loop.
int main(int argc, char* argv[]) {
    TApplication application(argc, argv, kVoltquizOptions);
    CreateVoltquizForms();
    Application->Run();
}
