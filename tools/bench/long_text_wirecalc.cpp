// The calculator under long and repeated input, through real key events:
//  - resident memory over 2,000 mixed calculations (results, zero divisors,
//    pasted failure texts), sampled every 100; the slope per calculation is
//    fitted over the second half, after warm-up;
//  - resident memory after each of four 10 MB pastes over the whole field;
//  - the time of one keystroke at the end of a field of 10 k .. 10 M characters
//    (digits, and mixed scripts up to a limit given as the first argument).
// Prints "name value unit" lines.
#include <QClipboard>
#include <QLineEdit>
#include <cstdlib>
#include <vector>

#include "long_text_probe.h"
#include "wirecalc/windows/form1.h"
#include "wirecalc/windows/wirecalc_forms.h"

namespace {

// The cast is unchecked, so it holds only while the edit's widget really is a QLineEdit.
QLineEdit* Field(TEdit* edit) {
    return static_cast<QLineEdit*>(edit->Widget());
}

// Replaces the field's text by typing, as after Tab with everything selected.
void TypeInto(TEdit* edit, const QString& digits) {
    // With everything selected, the first accepted character replaces the old content and the rest
    // append to it.
    Field(edit)->setFocus();
    Field(edit)->selectAll();
    for (const QChar digit : digits) {
        // Qt numbers its digit keys by character code, so '5' (0x35) converts straight to
        // Qt::Key_5.
        bench::Key(Field(edit),
                   digit == QLatin1Char(',') ? Qt::Key_Comma : Qt::Key(digit.unicode()),
                   Qt::NoModifier, QString(digit));
    }
}

// Pastes with Shift+Insert rather than setting the text, so the field's own paste handling is what
// runs. The clipboard keeps the text afterwards.
void PasteInto(TEdit* edit, const QString& text) {
    QApplication::clipboard()->setText(text);
    Field(edit)->setFocus();
    Field(edit)->selectAll();
    bench::Key(Field(edit), Qt::Key_Insert, Qt::ShiftModifier);
}

// Each round changes only some fields and then calculates, so the others carry over: the "0" typed
// into Edit3 in one round is not retyped until two rounds later, after the paste round.
void Soak() {
    const QString failures[] = {QStringLiteral("12\u00a034"), QStringLiteral("'\u202E1,5'"),
                                QString(300, QLatin1Char('x')), QStringLiteral("1e400")};
    // Pairs of calculations done and resident kB.
    std::vector<std::pair<double, double>> samples;
    const int calculations = 2000;
    for (int i = 0; i < calculations; ++i) {
        switch (i % 4) {
            case 0:
                TypeInto(Form1->Edit1, QStringLiteral("2,5"));
                break;
            case 1:
                TypeInto(Form1->Edit3, QStringLiteral("0"));
                break;  // zero divisor
            case 2:
                // Rounds 2, 6, 10 and 14 paste failures 0, 1, 2 and 3; round 18 starts again at 0.
                PasteInto(Form1->Edit2, failures[(i / 4) % 4]);
                break;
            default:
                TypeInto(Form1->Edit2, QStringLiteral("0,5"));
                TypeInto(Form1->Edit3, QStringLiteral("100"));
        }
        Form1->Button1->Widget()->setFocus();
        bench::Key(Form1->Button1->Widget(), Qt::Key_Return);
        QApplication::processEvents();
        // Counting from one puts the samples at 100, 200 and so on to 2000, which is what the
        // labels of the first and last figure below rely on.
        if ((i + 1) % 100 == 0) {
            samples.emplace_back(i + 1, static_cast<double>(bench::ResidentKb()));
        }
    }
    // Least squares over the second half.
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    int n = 0;
    for (const auto& [x, y] : samples) {
        // Keeps the ten samples from 1100 to 2000.
        if (x > calculations / 2) {
            sx += x, sy += y, sxx += x * x, sxy += x * y, ++n;
        }
    }
    std::printf("soak_rss_at_100_kb %.0f\n", samples.front().second);
    std::printf("soak_rss_at_2000_kb %.0f\n", samples.back().second);
    // Ordinary regression slope: memory growing by 50 kB between neighbouring samples gives 0.5.
    // The divisor is not zero because the sample positions differ.
    std::printf("soak_slope_kb_per_calculation %.4f\n", (n * sxy - sx * sy) / (n * sxx - sx * sx));
}

// Every paste replaces the one before, so growth from paste to paste is memory kept beyond the
// current text. As UTF-16 the 10 M digits take about 20 MB.
void Repastes() {
    const QString text(10'000'000, QLatin1Char('7'));
    std::printf("rss_before_pastes_kb %ld\n", bench::ResidentKb());
    for (int paste = 1; paste <= 4; ++paste) {
        // TimedMs also runs the pending events, so the memory is read after the repaint.
        const double ms = bench::TimedMs([&] { PasteInto(Form1->Edit1, text); });
        std::printf("paste%d_rss_kb %ld\npaste%d_ms %.0f\n", paste, bench::ResidentKb(), paste, ms);
    }
    Form1->Edit1->SetText("");
}

// Digits run at every length, mixed text only up to the limit: the default of 1,000,000 gives four
// digit runs and three mixed ones.
void Keystrokes(qsizetype mixedLimit) {
    for (const qsizetype length : {10'000, 100'000, 1'000'000, 10'000'000}) {
        for (const bool mixed : {false, true}) {
            if (mixed && length > mixedLimit) {
                continue;
            }
            QLineEdit* field = Field(Form1->Edit1);
            // Filling the field directly keeps the preparation free of key events and outside the
            // timed steps.
            field->setText(mixed ? bench::MixedText(length) : QString(length, QLatin1Char('7')));
            field->setFocus();
            field->end(false);
            // Handles the events left by the new text now, so that they are not charged to the
            // first key.
            QApplication::processEvents();
            double slowest = 0;
            // The order matters: Backspace takes back the 7, and Left moves the cursor so that the
            // comma goes in before the last character instead of at the end.
            for (const Qt::Key key : {Qt::Key_7, Qt::Key_Backspace, Qt::Key_Left, Qt::Key_Comma}) {
                const QString text = key == Qt::Key_7           ? QStringLiteral("7")
                                     : key == Qt::Key_Comma     ? QStringLiteral(",")
                                     : key == Qt::Key_Backspace ? QStringLiteral("\b")
                                                                : QString();
                slowest = std::max(
                    slowest, bench::TimedMs([&] { bench::Key(field, key, Qt::NoModifier, text); }));
            }
            double slowestOther = 0;
            QApplication::clipboard()->setText(QStringLiteral("12,5"));
            for (int other = 0; other < 4; ++other) {
                slowestOther =
                    std::max(slowestOther, bench::TimedMs([&] {
                                 // These steps build on each other: the click places the cursor,
                                 // Shift+Home selects from there to the start, Shift+Insert
                                 // replaces that selection with "12,5", and Delete acts on the
                                 // character after it.
                                 switch (other) {
                                     case 0:
                                         QTest::mouseClick(field, Qt::LeftButton, {},
                                                           field->rect().center());
                                         break;
                                     case 1:
                                         bench::Key(field, Qt::Key_Home, Qt::ShiftModifier);
                                         break;
                                     case 2:
                                         bench::Key(field, Qt::Key_Insert, Qt::ShiftModifier);
                                         break;
                                     default:
                                         bench::Key(field, Qt::Key_Delete);
                                 }
                             }));
            }
            std::printf("click_select_paste_delete_%s_%lld_ms %.1f\n", mixed ? "mixed" : "digits",
                        static_cast<long long>(length), slowestOther);
            // The slowest of a digit, Backspace, Left and a comma.
            std::printf("keystroke_%s_%lld_ms %.1f\n", mixed ? "mixed" : "digits",
                        static_cast<long long>(length), slowest);
        }
    }
    Form1->Edit1->SetText("");
}

}  // namespace

int main(int argc, char* argv[]) {
    // An argument that is not a number reads as 0, which skips every mixed run.
    const qsizetype mixedLimit = argc > 1 ? std::atoll(argv[1]) : 1'000'000;
    TApplication application(argc, argv, kWirecalcOptions);
    CreateWirecalcForms();
    Form1->Show();
    QApplication::processEvents();
    // Must exist before Soak: a modal box holds up the key press that opened it until this timer
    // clicks its button.
    const bench::BoxAnswerer answerer;
    // Runs first, so its memory figures come from a process that has not yet held the 10 M
    // character texts.
    Soak();
    Repastes();
    Keystrokes(mixedLimit);
}
