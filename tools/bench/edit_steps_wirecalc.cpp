// Each step in a number field of the calculator holding 10 M digits, through
// the field's key rule (tools/bench/edit_steps_probe.h).
#include "edit_steps_probe.h"
#include "wirecalc/windows/form1.h"
#include "wirecalc/windows/wirecalc_forms.h"

int main(int argc, char* argv[]) {
    TApplication application(argc, argv, kWirecalcOptions);
    CreateWirecalcForms();
    Form1->Show();
    QApplication::processEvents();
    auto* field = static_cast<QLineEdit*>(Form1->Edit1->Widget());
    const auto setText = [](const QString& text) { Form1->Edit1->SetText(text.toStdString()); };
    bench::TimeEditSteps(*field, QString(10'000'000, QLatin1Char('7')), QStringLiteral("7"),
                         "number_10M", setText);
}
