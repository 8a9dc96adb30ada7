#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "speech/event_listeners.h"

namespace forms {

// Reads of the accessibility registry's event listeners, one at a time. Changes
// that come while a read is under way ask for one more read after it, however
// many came, and only a read that began after the last change is applied: a
// storm of registrations costs two reads, not one per change, and the answer
// at its end is the registry's last word.
class ListenerReads {
public:
    using Listeners = std::vector<EventListener>;
    // Called by the reader once per read: the listeners, or nothing when the read failed.
    using Done = std::function<void(std::optional<Listeners>)>;
    using Reader = std::function<void(Done done)>;

    ListenerReads(Reader read, std::function<void(const Listeners&)> apply);
    // The registry's listeners may have changed.
    void Changed();

private:
    void Start();
    void Finished(std::optional<Listeners> listeners);

    Reader read_;
    std::function<void(const Listeners&)> apply_;
    bool reading_ = false;
    bool again_ = false;
};

}  // namespace forms
