/*
 * Gives a millisecond clock for measuring intervals and a blocking lookup of X atoms by name.
 */
#pragma once
// Small pieces the X helpers of the benchmark scripts share.
#include <time.h>
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

// Monotonic, so only differences between two readings mean anything.
inline double NowMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Creates the atom if it does not exist yet. Waiting for the reply also ensures the server has
// processed earlier requests.
inline xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name) {
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(
            connection,
            xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
            nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}
