#include "application/overlapped_start.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QFontDatabase>
#include <QString>
#include <system_error>
#include <thread>

namespace forms {
namespace {

void ReadFonts() {
    // Qt's font database is thread-safe; the first question fills it.
    (void)QFontDatabase::families();
}

}  // namespace

void StartAccessibilityAndFonts() {
    // Qt's bus thread starts with its manager: started before the font
    // thread, it cannot lose a thread to it under a tight process limit.
    QDBusConnection::disconnectFromBus(QString());
    std::thread fonts;
    try {
        fonts = std::thread(ReadFonts);
    } catch (const std::system_error&) {
        // No thread to be had: the fonts are read when the first window needs them.
    }
    // The first question creates the bridge, which waits for the session bus
    // (and, without one, for its launch).
    (void)QAccessible::isActive();
    if (fonts.joinable()) {
        fonts.join();
    }
}

}  // namespace forms
