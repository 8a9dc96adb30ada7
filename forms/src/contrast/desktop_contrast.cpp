/*
 * Keeps one answer, shared by the whole process, to whether high contrast is asked for. The
 * watcher's verdicts come in through Report and a forced value through Override; both end in Set,
 * which ignores a repeated value and otherwise runs the handlers.
 */
#include "contrast/desktop_contrast.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QGuiApplication>
#include <QPointer>
#include <vector>

#include "contrast/contrast_watch.h"

namespace forms {
namespace {

bool requested = false;
bool overridden = false;
// Turns null when the watcher is destroyed, so the checks below never meet a dangling pointer.
QPointer<ContrastWatch> watch;

// Built on first use, so handlers can be added even while other statics are still being set up.
std::vector<std::function<void()>>& ChangeHandlers() {
    static std::vector<std::function<void()>> handlers;
    return handlers;
}

void Set(bool now) {
    if (now == requested) {
        return;
    }
    // Stored before the handlers run, so one that calls Requested gets the new value.
    requested = now;
    for (const auto& handler : ChangeHandlers()) {
        handler();
    }
}

}  // namespace

bool DesktopContrast::Requested() {
    return requested;
}

void DesktopContrast::Watch() {
    // A headless platform has no desktop to ask.
    if (QGuiApplication::platformName() != QLatin1String("xcb") &&
        QGuiApplication::platformName() != QLatin1String("wayland")) {
        return;
    }
    if (watch == nullptr && QCoreApplication::instance() != nullptr) {
        watch = new ContrastWatch(QCoreApplication::instance(), QDBusConnection::sessionBus(),
                                  &DesktopContrast::Report);
    }
}

void DesktopContrast::AwaitFirstAnswer() {
    if (watch != nullptr) {
        watch->AwaitFirstAnswer();
    }
}

void DesktopContrast::Report(bool now) {
    if (!overridden) {
        Set(now);
    }
}

void DesktopContrast::Override(bool now) {
    overridden = true;
    Set(now);
}

void DesktopContrast::OnChange(std::function<void()> handler) {
    ChangeHandlers().push_back(std::move(handler));
}

}  // namespace forms
