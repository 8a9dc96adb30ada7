/*
 * Replaces a window's _MOTIF_WM_HINTS property over Qt's own X connection. The atom is looked up
 * first, and without X, a connection or the atom the window keeps the hints it had.
 */
#include "placement/frame_hints.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace forms {
namespace {

// The Motif window manager hints, as window managers read them: flags, then
// functions, decorations, input mode and status.
constexpr std::uint32_t kHasFunctions = 1;
constexpr std::uint32_t kHasDecorations = 2;
constexpr std::uint32_t kMove = 4;
constexpr std::uint32_t kClose = 32;
constexpr std::uint32_t kBorder = 2;
constexpr std::uint32_t kTitle = 8;

// Waits for the server's reply. With the second argument 0 the server creates a name it lacks, so
// XCB_ATOM_NONE means that the request failed.
xcb_atom_t Atom(xcb_connection_t* connection, std::string_view name) {
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(
            connection,
            xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data()),
            nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

}  // namespace

void AskForFixedDialogFrame(QWidget* window) {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr) {
        return;
    }
    xcb_connection_t* const connection = x11->connection();
    const xcb_atom_t hints = Atom(connection, "_MOTIF_WM_HINTS");
    if (hints == XCB_ATOM_NONE) {
        return;
    }
    // Flags 1 | 2 = 3 make the next two values count: functions 4 | 32 = 36, decorations 2 | 8 =
    // 10.
    const std::array<std::uint32_t, 5> fixedDialog{kHasFunctions | kHasDecorations, kMove | kClose,
                                                   kBorder | kTitle, 0, 0};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE,
                        static_cast<xcb_window_t>(window->winId()), hints, hints, 32,
                        fixedDialog.size(), fixedDialog.data());
    // xcb only queues the change; flushing sends it now.
    xcb_flush(connection);
}

}  // namespace forms
