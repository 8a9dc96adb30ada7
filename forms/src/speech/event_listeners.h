#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace forms {

// One event listener that the accessibility registry holds: the bus name of
// the client and the event kind, as the registry spells it ("Focus:",
// "Object:StateChanged:Focused").
struct EventListener {
    std::string Bus;
    std::string Event;
};

// A screen reader runs when the desktop says so (ScreenReaderEnabled), or
// when another client listens for focus changes: a screen reader must follow
// the focus to speak, while tools that only read the tree or press buttons
// listen for nothing.
bool ScreenReaderListens(bool screenReaderEnabled, const std::vector<EventListener>& listeners,
                         std::string_view ownBus);

}  // namespace forms
