/*
 * Checks two functions over plain strings: one turns Qt's logged messages and the display settings
 * into the bilingual line shown when a platform fails to start, the other tells whether a logged
 * message is the one notice to drop. Both tests are tables run in a loop, and neither starts a Qt
 * application, so no case depends on the display of the machine. The lines are compared whole, so
 * new wording in either language has to be entered here too.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "application/platform_start.h"

namespace {

struct FailureCase {
    const char* what;
    std::vector<std::string> qtMessages;
    // Filled in this order: the platform asked for, the X display, the Wayland display, as in
    // {"xcb", ":5", ""}.
    forms::DisplayEnvironment environment;
    std::string expected;
};

}  // namespace

// What the programs print when Qt cannot start, for the platforms a desktop may ask for
// (the start-up test script tries the ones this machine can show).
TEST(PlatformStart, TheLineNamesWhatIsMissing) {
    // Ends in a blank because Qt puts the display's name straight after it; the second case adds
    // ":5" there.
    const std::string xcbFailed = "could not connect to display ";
    const std::string notFound = "Could not find the Qt platform plugin \"wayland\" in \"\"";
    // The same "Failed to create wl_display" must give two different lines, depending on whether a
    // Wayland display is named in the environment. The last case has no message at all, so its
    // line can draw on nothing but the platform's name.
    const std::vector<FailureCase> cases{
        {"no display at all",
         {xcbFailed},
         {"", "", ""},
         "voltquiz: не найден дисплей: не заданы DISPLAY и WAYLAND_DISPLAY / no display found: "
         "neither DISPLAY nor WAYLAND_DISPLAY is set"},
        {"an X display that is gone",
         {xcbFailed + ":5"},
         {"xcb", ":5", ""},
         "voltquiz: не удалось открыть дисплей :5 / cannot open the display :5"},
        {"the Wayland plug-in is not installed",
         {notFound},
         {"wayland", "", "wayland-0"},
         "voltquiz: нет модуля платформы Qt «wayland», установите пакет qt6-wayland / the Qt "
         "platform plug-in \"wayland\" is missing, install the package qt6-wayland"},
        {"Wayland asked for outside a Wayland session",
         {"Failed to create wl_display"},
         {"wayland", ":0", ""},
         "voltquiz: не найден дисплей Wayland: не задана WAYLAND_DISPLAY / no Wayland display "
         "found: WAYLAND_DISPLAY is not set"},
        {"a Wayland compositor that is gone",
         {"Failed to create wl_display"},
         {"wayland;xcb", "", "wayland-1"},
         "voltquiz: не удалось подключиться к дисплею Wayland wayland-1 / cannot connect to the "
         "Wayland display wayland-1"},
        {"a plug-in of no Debian package",
         {"Could not find the Qt platform plugin \"directfb\" in \"\""},
         {"directfb", "", ""},
         "voltquiz: нет модуля платформы Qt «directfb» / the Qt platform plug-in \"directfb\" is "
         "missing"},
        {"another platform that gave up",
         {},
         {"eglfs", "", ""},
         "voltquiz: не удалось запустить платформу Qt «eglfs» / the Qt platform \"eglfs\" could "
         "not start"},
    };
    for (const FailureCase& c : cases) {
        EXPECT_EQ(forms::PlatformFailureLine("voltquiz", c.qtMessages, c.environment), c.expected)
            << c.what;
    }
}

// Only the notice of a missing login session is kept from the pupil; Qt's word on a
// runtime folder that is really wrong still reaches whoever looks.
TEST(PlatformStart, OnlyTheNoSessionNoticeIsDropped) {
    // Three of these messages begin with "QStandardPaths:" and just one is dropped, so matching on
    // that prefix would hide real faults of the folder.
    const std::vector<std::pair<std::string, bool>> cases{
        {"QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime-root'", true},
        {"QStandardPaths: wrong permissions on runtime directory /run/user/0, 0755 instead of 0700",
         false},
        {"QStandardPaths: runtime directory '/run/user/0' is not owned by UID 0, but a directory "
         "permissions 0700 owned by UID 1000 GID 1000",
         false},
        {"This plugin does not support raise()", false},
    };
    for (const auto& [message, dropped] : cases) {
        EXPECT_EQ(forms::IsNoSessionNotice(message), dropped) << message;
    }
}
