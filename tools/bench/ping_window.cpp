// Asks a window's program whether its event loop still runs: sends _NET_WM_PING and
// waits for the program to hand it back to the root window, as a window manager does.
//   ping_window [-t SECONDS] WINDOW
// Prints "ms=<milliseconds until the answer>"; fails when none comes in time.
#include <poll.h>
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "xcb_support.h"

int main(int argc, char* argv[]) {
    double timeoutMs = 10'000;
    int first = 1;
    if (argc > 3 && std::strcmp(argv[1], "-t") == 0) {
        timeoutMs = std::atof(argv[2]) * 1e3;
        first = 3;
    }
    if (first + 1 != argc) {
        std::fprintf(stderr, "usage: %s [-t SECONDS] WINDOW\n", argv[0]);
        return 2;
    }
    const auto window = static_cast<xcb_window_t>(std::strtoul(argv[first], nullptr, 0));

    xcb_connection_t* const connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "ping_window: cannot open the display\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    // Qt answers with the structure-notify mask, not the substructure one.
    const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    const xcb_atom_t protocols = InternAtom(connection, "WM_PROTOCOLS");
    const xcb_atom_t ping = InternAtom(connection, "_NET_WM_PING");

    // The timestamp field carries a serial of our own, so that only our answer counts.
    const std::uint32_t serial = static_cast<std::uint32_t>(NowMs());
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = protocols;
    message.data.data32[0] = ping;
    message.data.data32[1] = serial;
    message.data.data32[2] = window;
    const double start = NowMs();
    xcb_send_event(connection, 0, window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);

    const int fd = xcb_get_file_descriptor(connection);
    while (NowMs() - start < timeoutMs) {
        pollfd waiting{fd, POLLIN, 0};
        poll(&waiting, 1, 50);
        while (xcb_generic_event_t* const event = xcb_poll_for_event(connection)) {
            const auto* const answer = reinterpret_cast<xcb_client_message_event_t*>(event);
            const bool isOurs = (event->response_type & 0x7F) == XCB_CLIENT_MESSAGE &&
                                answer->type == protocols && answer->data.data32[0] == ping &&
                                answer->data.data32[1] == serial;
            std::free(event);
            if (isOurs) {
                std::printf("ms=%.1f\n", NowMs() - start);
                return 0;
            }
        }
        if (xcb_connection_has_error(connection)) {
            break;
        }
    }
    std::fprintf(stderr, "ping_window: no answer from window %s in time\n", argv[first]);
    return 1;
}
