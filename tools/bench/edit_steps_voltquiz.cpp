// Each step in the test's name field holding 10 M characters: one word of
// Cyrillic letters, and mixed scripts (tools/bench/edit_steps_probe.h).
#include "edit_steps_probe.h"
#include "voltquiz/windows/form4.h"
#include "voltquiz/windows/voltquiz_forms.h"

int main(int argc, char* argv[]) {
    TApplication application(argc, argv, kVoltquizOptions);
    CreateVoltquizForms();
    Form4->Show();
    QApplication::processEvents();
    auto* field = static_cast<QLineEdit*>(Form4->Edit1->Widget());
    const auto setText = [](const QString& text) { Form4->Edit1->SetText(text.toStdString()); };
    bench::TimeEditSteps(*field, QString(10'000'000, QChar(u'ж')), QStringLiteral("ж"),
                         "name_word_10M", setText);
    bench::TimeEditSteps(*field, bench::MixedText(10'000'000), QStringLiteral("ж"),
                         "name_mixed_10M", setText);
}
