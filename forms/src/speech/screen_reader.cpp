#include "speech/screen_reader.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <algorithm>
#include <array>

#include "speech/screen_reader_watch.h"

namespace forms {
namespace {

bool running = false;
bool overridden = false;

std::vector<std::function<void()>>& ChangeHandlers() {
    static std::vector<std::function<void()>> handlers;
    return handlers;
}

// The registry keeps a listener under the name it was registered with; a
// listener for a whole class of events also hears focus changes.
bool HearsFocus(std::string_view event) {
    static constexpr std::array<std::string_view, 4> kFocusEvents{
        "", "Object:", "Object:StateChanged:", "Object:StateChanged:Focused"};
    return event.starts_with("Focus:") ||
           std::find(kFocusEvents.begin(), kFocusEvents.end(), event) != kFocusEvents.end();
}

}  // namespace

bool ScreenReaderListens(bool screenReaderEnabled, const std::vector<EventListener>& listeners,
                         std::string_view ownBus) {
    return screenReaderEnabled ||
           std::any_of(listeners.begin(), listeners.end(), [&](const EventListener& listener) {
               return listener.Bus != ownBus && HearsFocus(listener.Event);
           });
}

bool ScreenReader::Running() {
    return running;
}

void ScreenReader::Watch() {
    // Nothing reads a window that is drawn on no screen.
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal")) {
        return;
    }
    static QPointer<ScreenReaderWatch> watch;
    if (watch == nullptr && QCoreApplication::instance() != nullptr) {
        watch = new ScreenReaderWatch(QCoreApplication::instance());
    }
}

namespace {
void Set(bool now) {
    if (now == running) {
        return;
    }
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
    overridden = true;
    Set(now);
}

void ScreenReader::OnChange(std::function<void()> handler) {
    ChangeHandlers().push_back(std::move(handler));
}

}  // namespace forms
