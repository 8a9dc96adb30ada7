/*
 * Runs reads one after another with two flags: one for a read under way, one for a change that
 * came meanwhile and makes its result void.
 */
#include "speech/listener_reads.h"

#include <utility>

namespace forms {

ListenerReads::ListenerReads(Reader read, std::function<void(const Listeners&)> apply)
    : read_(std::move(read)), apply_(std::move(apply)) {}

void ListenerReads::Changed() {
    if (reading_) {
        again_ = true;
        return;
    }
    Start();
}

void ListenerReads::Start() {
    reading_ = true;
    again_ = false;
    // Both flags are set beforehand, so a reader may also answer before this call returns.
    read_([this](std::optional<Listeners> listeners) { Finished(std::move(listeners)); });
}

void ListenerReads::Finished(std::optional<Listeners> listeners) {
    reading_ = false;
    if (again_) {
        // What this read saw is already out of date.
        Start();
        return;
    }
    // A failed read applies nothing, so the last applied listeners stand.
    if (listeners) {
        apply_(*listeners);
    }
}

}  // namespace forms
