/*
 * Holds the program-wide answer to whether a screen reader is running. The watch feeds Report,
 * tests feed Override, and both end in Set, which tells the handlers.
 */
#include "speech/screen_reader.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <vector>

#include "speech/screen_reader_watch.h"

namespace forms {
namespace {

bool running = false;
bool overridden = false;

// Built on first use, so a handler can be added even during static initialisation.
std::vector<std::function<void()>>& ChangeHandlers() {
    static std::vector<std::function<void()>> handlers;
    return handlers;
}

}  // namespace

bool ScreenReader::Running() {
    return running;
}

void ScreenReader::Watch() {
    // Nothing reads a window that is drawn on no screen.
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal")) {
        return;
    }
    // The application owns the watch and deletes it; the QPointer then turns null, so a call under
    // a later application creates a new one.
    static QPointer<ScreenReaderWatch> watch;
    if (watch == nullptr && QCoreApplication::instance() != nullptr) {
        watch = new ScreenReaderWatch(QCoreApplication::instance(), &ScreenReader::Report);
    }
}

namespace {
void Set(bool now) {
    if (now == running) {
        return;
    }
    // Stored before the handlers run, so Running gives them the new answer. A repeated value calls
    // none.
    running = now;
    for (const auto& handler : ChangeHandlers()) {
        handler();
    }
}
}  // namespace

void ScreenReader::Report(bool now) {
    if (!overridden) {
        Set(now);
    }
}

void ScreenReader::Override(bool now) {
    // Stays set, so later reports are dropped.
    overridden = true;
    Set(now);
}

// The handler is not called for the present state; a caller that needs it asks Running.
void ScreenReader::OnChange(std::function<void()> handler) {
    ChangeHandlers().push_back(std::move(handler));
}

}  // namespace forms
