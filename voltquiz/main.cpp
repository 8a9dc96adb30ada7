#include "forms/application.h"
#include "voltquiz/windows/voltquiz_forms.h"

int main(int argc, char* argv[]) {
    TApplication app(argc, argv, VoltquizApplicationOptions());
    Application->Initialize();
    CreateVoltquizForms();
    Application->Run();
    return 0;
}
