/*
 * Listens to the raw X events for the destruction of one of the program's top-level windows and
 * then closes its form or dialog from the event loop. The ids of such windows are remembered, so
 * that X errors naming them are kept from Qt.
 */
#include "application/lost_window_watch.h"

#include <xcb/xcb.h>

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "windows/form_window.h"

namespace forms {
namespace {

// A form is tried first; rejecting a dialog also ends an exec() that waits on it. Other windows
// are left as they are.
void Lost(QWidget* window) {
    if (auto* form = dynamic_cast<FormWindow*>(window)) {
        form->PlatformWindowLost();
    } else if (auto* dialog = qobject_cast<QDialog*>(window)) {
        dialog->reject();
    }
}

}  // namespace

void LostWindowWatch::Install() {
    static LostWindowWatch* watch = nullptr;
    // Without an application object nothing is made, so a later call can still install the watch.
    // It is never deleted: the application object keeps a bare pointer to it.
    if (watch == nullptr && QCoreApplication::instance() != nullptr) {
        watch = new LostWindowWatch;
        QCoreApplication::instance()->installNativeEventFilter(watch);
    }
}

bool LostWindowWatch::nativeEventFilter(const QByteArray& eventType, void* message,
                                        qintptr* /*result*/) {
    if (eventType != "xcb_generic_event_t") {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit only marks events sent by another client. Type 0 is an error, and returning true
    // for it stops Qt from handling it.
    const int type = event->response_type & 0x7F;
    if (type == 0) {
        const auto* error = static_cast<const xcb_generic_error_t*>(message);
        return std::find(lost_.begin(), lost_.end(), error->resource_id) != lost_.end();
    }
    if (type != XCB_DESTROY_NOTIFY) {
        return false;
    }
    const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
    QWidget* window = QWidget::find(destroyed->window);
    // X may report one destruction to the window and to its parent; only the window's own report
    // counts.
    if (window == nullptr || !window->isWindow() || destroyed->event != destroyed->window) {
        return false;
    }
    lost_.push_back(destroyed->window);
    // Not from inside Qt's event handling.
    QTimer::singleShot(0, window, [target = QPointer<QWidget>(window)] {
        if (target != nullptr) {
            Lost(target);
        }
    });
    return false;
}

}  // namespace forms
