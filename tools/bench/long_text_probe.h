#pragma once
// What the long-text benchmarks share: resident memory, a clock, answering the
// modal boxes that a calculation opens, and real key events to a widget.

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <fstream>
#include <string>

namespace bench {

// Resident memory of this process in kB.
inline long ResidentKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::stol(line.substr(6));
        }
    }
    return -1;
}

// Milliseconds that `step` and the events it leaves (repaints included) take.
template <class Step>
double TimedMs(Step step) {
    QElapsedTimer clock;
    clock.start();
    step();
    QApplication::processEvents();
    QApplication::processEvents();
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

// Presses OK on every modal box as soon as it is up, as a pupil would.
class BoxAnswerer {
public:
    BoxAnswerer() {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                if (auto* ok = box->findChild<QPushButton*>()) {
                    ok->click();
                }
            }
        });
        timer_.start();
    }

private:
    QTimer timer_;
};

inline void Key(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(widget, &release);
}

// Mixed Latin, Cyrillic, emoji, combining and right-to-left text of `length` UTF-16 units.
inline QString MixedText(qsizetype length) {
    static const QString pieces[] = {QStringLiteral("Закон Ома "),
                                     QStringLiteral("Ohm's law "),
                                     QStringLiteral("\U0001F600\U0001F50C "),
                                     QStringLiteral("e\u0301a\u0308 "),
                                     QStringLiteral("\u05D0\u05D1\u05D2 \u0627\u0644\u0639 "),
                                     QStringLiteral("12,5 ")};
    QString text;
    text.reserve(length + 16);
    for (std::size_t i = 0; text.size() < length; ++i) {
        text += pieces[i % std::size(pieces)];
    }
    text.truncate(length);
    if (text.size() > 0 && text.back().isHighSurrogate()) {
        text.back() = QLatin1Char('x');
    }
    return text;
}

}  // namespace bench
