#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace forms {

// What the environment says about the displays, read when the start failed.
struct DisplayEnvironment {
    std::string Platform;        // QT_QPA_PLATFORM, empty when unset
    std::string Display;         // DISPLAY
    std::string WaylandDisplay;  // WAYLAND_DISPLAY
};

// The one line, in Russian and in English, that tells why the platform could
// not start, from the messages Qt gave while trying.
std::string PlatformFailureLine(std::string_view title, const std::vector<std::string>& qtMessages,
                                const DisplayEnvironment& environment);

// Whether a message of Qt's only says that it made its own runtime folder for
// want of a login session's (a chroot, su): nothing a pupil can act on.
bool IsNoSessionNotice(std::string_view qtMessage);

// Held while the platform starts: Qt's complaints are held back and, should
// Qt give up (it would abort), the program prints the line above and exits
// with status 1. Once the platform is up, the held messages go on as usual,
// but for the notice above.
class PlatformStartGuard {
public:
    explicit PlatformStartGuard(std::string title);
    ~PlatformStartGuard();
    PlatformStartGuard(const PlatformStartGuard&) = delete;
    PlatformStartGuard& operator=(const PlatformStartGuard&) = delete;
};

}  // namespace forms
