// The result window with a very long name (100 k, 1 M characters, 10 MB of
// Latin and Cyrillic letters): the time until it is shown and painted, and the
// slowest of ten steps of its horizontal scroll bar. Prints "name value unit".
#include <QScrollArea>
#include <QScrollBar>
#include <string>

#include "long_text_probe.h"
#include "voltquiz/windows/form3.h"
#include "voltquiz/windows/voltquiz_forms.h"

namespace {

std::string LatinAndCyrillic(std::size_t bytes) {
    const std::string letters[] = {"a", "Ж", "b", "ы", "c", "Ё"};
    std::string name;
    name.reserve(bytes + 2);
    for (std::size_t i = 0; name.size() < bytes; ++i) {
        name += letters[i % 6];
    }
    return name;
}

}  // namespace

int main(int argc, char* argv[]) {
    TApplication application(argc, argv, kVoltquizOptions);
    CreateVoltquizForms();
    const struct {
        const char* name;
        std::string text;
    } names[] = {{"100k", std::string(100'000, 'W')},
                 {"1M", std::string(1'000'000, 'W')},
                 {"10MB", LatinAndCyrillic(10'000'000)}};
    for (const auto& name : names) {
        const char* const label = name.name;
        const double shownMs = bench::TimedMs([&] {
            Form3->Label4->SetCaption(name.text + ", ");
            Form3->Show();
            Form3->Widget()->repaint();
        });
        auto* area = Form3->Widget()->findChild<QScrollArea*>();
        QScrollBar* bar = area->horizontalScrollBar();
        double slowest = 0;
        for (int step = 0; step < 10; ++step) {
            slowest = std::max(slowest, bench::TimedMs([&] {
                                   bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
                                   Form3->Widget()->repaint();
                               }));
        }
        bar->setValue(bar->maximum());
        const double endMs = bench::TimedMs([&] { Form3->Widget()->repaint(); });
        std::printf("result_window_%s_shown_ms %.0f\n", label, shownMs);
        std::printf("result_window_%s_scroll_step_ms %.1f\n", label, slowest);
        std::printf("result_window_%s_repaint_at_end_ms %.1f\n", label, endMs);
        Form3->Hide();
        QApplication::processEvents();
    }
}
