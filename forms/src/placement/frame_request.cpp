/*
 * Asks the window manager for a window's future frame and waits briefly for the answer. The
 * request goes to the root window as a client message, and the answer is read back from a property
 * of the window itself, so the code polls that property instead of handling an event. The margins
 * come in the screen's pixels, and a second function scales them to the program's. Each failure
 * along the way gives an empty optional, which leaves the caller to place the window by other
 * means.
 */
#include "placement/frame_request.h"

#include <xcb/xcb.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThread>
#include <QWidget>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

namespace forms {
namespace {

// A loaded machine's window manager answers within a few milliseconds; a
// message box does not wait longer than this for it.
constexpr int kAnswerMs = 150;

// xcb allocates replies with malloc and leaves them to the caller, hence free as the deleter.
template <class Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_atom_t Atom(xcb_connection_t* connection, std::string_view name) {
    const Owned<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(
            connection,
            xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data()),
            nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The 32-bit values of a window's property.
std::vector<std::uint32_t> Property(xcb_connection_t* connection, xcb_window_t window,
                                    xcb_atom_t property, xcb_atom_t type) {
    const Owned<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, property, type, 0, 1024), nullptr),
        &std::free);
    // A property that is not set has format 0, so it too ends here as an empty list.
    if (!reply || reply->format != 32) {
        return {};
    }
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    // The length is in bytes: 16 bytes make 4 values. The limit of 1024 in the request counts
    // 32-bit units.
    return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

// Without this check, a window manager that ignores the request would cost every caller the full
// wait.
bool Offered(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t request) {
    for (const std::uint32_t atom :
         Property(connection, root, Atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM)) {
        if (atom == request) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::optional<QMargins> RequestedScreenFrame(QWidget* window) {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr) {
        return std::nullopt;
    }
    xcb_connection_t* const connection = x11->connection();
    const auto id = static_cast<xcb_window_t>(window->winId());
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_atom_t request = Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    if (!Offered(connection, root, request)) {
        return std::nullopt;
    }
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = request;
    // The two substructure masks on the root window direct the event to the window manager, which
    // selects them there.
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);

    const xcb_atom_t extents = Atom(connection, "_NET_FRAME_EXTENTS");
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < kAnswerMs) {
        // Left, right, top, bottom.
        const std::vector<std::uint32_t> frame =
            Property(connection, id, extents, XCB_ATOM_CARDINAL);
        // Any other count means no answer yet, so the loop goes on.
        if (frame.size() == 4) {
            constexpr std::uint32_t kMost = 1000;
            // Checked while still unsigned: a huge value could turn negative in the casts below.
            if (frame[0] > kMost || frame[1] > kMost || frame[2] > kMost || frame[3] > kMost) {
                return std::nullopt;
            }
            // QMargins takes left, top, right, bottom, so the middle two change places: 4, 4, 23,
            // 4 becomes QMargins(4, 23, 4, 4).
            return QMargins(static_cast<int>(frame[0]), static_cast<int>(frame[2]),
                            static_cast<int>(frame[1]), static_cast<int>(frame[3]));
        }
        // Blocks the calling thread between two reads.
        QThread::msleep(2);
    }
    return std::nullopt;
}

std::optional<QMargins> RequestedFrame(QWidget* window) {
    const std::optional<QMargins> frame = RequestedScreenFrame(window);
    if (!frame) {
        return std::nullopt;
    }
    // The program's pixels are larger by the scale; Qt rounds a frame's
    // margins the same way.
    const qreal scale = window->devicePixelRatioF();
    // At a scale of 1.5 a margin of 23 becomes 15 and one of 4 becomes 3.
    const auto program = [scale](int pixels) { return qRound(pixels / scale); };
    return QMargins(program(frame->left()), program(frame->top()), program(frame->right()),
                    program(frame->bottom()));
}

}  // namespace forms
