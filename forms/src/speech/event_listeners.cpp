#include "speech/event_listeners.h"

#include <algorithm>
#include <array>

namespace forms {
namespace {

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

}  // namespace forms
