#include "forms/application.h"
#include "voltquiz/windows/voltquizforms.h"

int main(int argc, char* argv[]) {
    TApplication app(argc, argv, VoltquizApplicationOptions());
    Application->Initialize();
    CreateVoltquizForms();
    Application->Run();
    return 0;
}
