// Starts a program and reports how long it takes until its first top-level window is
// mapped, and its peak resident memory (VmHWM) at that moment; then ends it.
//   wait_mapped [-t SECONDS] [-a] PROGRAM [ARGUMENTS...]
// With -a the window may belong to any program, and the one started is left to end
// by itself: that times what a command such as a synthetic keystroke makes an
// already running program show. Prints "ms=<milliseconds> hwm_kb=<kilobytes of the
// window's owner>" on success. Needs $DISPLAY.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

#include "xcb_support.h"

namespace {

long StatusKb(pid_t pid, const std::string& field) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field + ":", 0) == 0) {
            return std::strtol(line.c_str() + field.size() + 1, nullptr, 10);
        }
    }
    return -1;
}

// The _NET_WM_PID of a window, or 0 when it has none.
pid_t WindowPid(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t pidAtom) {
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1),
            nullptr),
        &std::free);
    if (!reply || xcb_get_property_value_length(reply.get()) < 4) {
        return 0;
    }
    return static_cast<pid_t>(*static_cast<std::uint32_t*>(xcb_get_property_value(reply.get())));
}

void EndProgram(pid_t pid) {
    kill(pid, SIGCONT);
    kill(pid, SIGTERM);
    for (int tries = 0; tries < 100; ++tries) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            return;
        }
        usleep(20'000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

}  // namespace

int main(int argc, char* argv[]) {
    double timeoutMs = 20'000;
    bool anyOwner = false;
    int first = 1;
    for (; first < argc && argv[first][0] == '-'; ++first) {
        if (std::strcmp(argv[first], "-t") == 0 && first + 1 < argc) {
            timeoutMs = std::atof(argv[++first]) * 1e3;
        } else if (std::strcmp(argv[first], "-a") == 0) {
            anyOwner = true;
        } else {
            break;
        }
    }
    if (first >= argc) {
        std::fprintf(stderr, "usage: %s [-t SECONDS] [-a] PROGRAM [ARGUMENTS...]\n", argv[0]);
        return 2;
    }

    xcb_connection_t* const connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "wait_mapped: cannot open the display\n");
        return 2;
    }
    const int fd = xcb_get_file_descriptor(connection);
    fcntl(fd, F_SETFD, FD_CLOEXEC);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    const xcb_atom_t pidAtom = InternAtom(connection, "_NET_WM_PID");  // a round trip: selected

    const double start = NowMs();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[first], argv + first);
        std::perror("wait_mapped: exec");
        _exit(127);
    }

    bool childEnded = false;
    while (NowMs() - start < timeoutMs) {
        pollfd waiting{fd, POLLIN, 0};
        poll(&waiting, 1, 50);
        if (!childEnded && waitpid(pid, nullptr, WNOHANG) == pid) {
            childEnded = true;
            if (!anyOwner) {
                std::fprintf(stderr, "wait_mapped: %s ended before mapping a window\n",
                             argv[first]);
                return 1;
            }
        }
        while (xcb_generic_event_t* const event = xcb_poll_for_event(connection)) {
            const bool isMap = (event->response_type & 0x7F) == XCB_MAP_NOTIFY;
            const auto* const map = reinterpret_cast<xcb_map_notify_event_t*>(event);
            const xcb_window_t window = map->window;
            const bool overrideRedirect = map->override_redirect;
            std::free(event);
            if (!isMap || overrideRedirect) {
                continue;
            }
            const double mappedAt = NowMs();
            if (anyOwner) {
                const pid_t owner = WindowPid(connection, window, pidAtom);
                std::printf("ms=%.1f hwm_kb=%ld\n", mappedAt - start,
                            owner != 0 ? StatusKb(owner, "VmHWM") : -1L);
                if (!childEnded) {
                    waitpid(pid, nullptr, 0);
                }
                return 0;
            }
            kill(pid, SIGSTOP);  // hold the memory figure at the moment of mapping
            const pid_t owner = WindowPid(connection, window, pidAtom);
            if (owner != 0 && owner != pid) {
                kill(pid, SIGCONT);
                continue;
            }
            const long hwmKb = StatusKb(pid, "VmHWM");
            EndProgram(pid);
            std::printf("ms=%.1f hwm_kb=%ld\n", mappedAt - start, hwmKb);
            return 0;
        }
    }
    std::fprintf(stderr, "wait_mapped: no window mapped in time after starting %s\n", argv[first]);
    if (!anyOwner) {
        EndProgram(pid);
    } else if (!childEnded) {
        waitpid(pid, nullptr, 0);
    }
    return 1;
}
