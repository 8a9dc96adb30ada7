/*
 * Gathers the desktop's contrast settings from two sources, the settings portal on the session bus
 * and the XSETTINGS property of an X desktop, and reports the verdict on them. The constructor
 * reads the X property at once and asks the portal without waiting; AwaitFirstAnswer() can then
 * wait for that answer. Later changes come through SettingChanged() and nativeEventFilter(). Both
 * sources write into settings_ and end in Update(), so a verdict rests on everything known so far.
 */
#include "contrast/contrast_watch.h"

#include <xcb/xcb.h>

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QGuiApplication>
#include <memory>
#include <vector>

#include "contrast/xsettings.h"

namespace forms {
namespace {

const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kSettings = QStringLiteral("org.freedesktop.portal.Settings");
// These four spaces are both requested in ReadAll and matched in Take(): a further one has to be
// added in both places.
const QString kAppearance = QStringLiteral("org.freedesktop.appearance");
const QString kGnomeAccessibility = QStringLiteral("org.gnome.desktop.a11y.interface");
const QString kGnomeInterface = QStringLiteral("org.gnome.desktop.interface");
const QString kKdeGeneral = QStringLiteral("org.kde.kdeglobals.General");
// The start waits no longer for the portal's first answer: a desktop's
// portal answers within milliseconds, a hung one must not hold the window.
constexpr int kFirstAnswerMs = 100;

// On a platform other than X11 there is no such interface, and the nullptr makes the callers leave
// out XSETTINGS.
xcb_connection_t* XConnection() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

// Waits for the X server's reply. The 0 lets the server create a missing atom, so XCB_ATOM_NONE
// here means that the request failed. The reply is allocated by xcb and has to be released with
// free.
xcb_atom_t Atom(xcb_connection_t* connection, const QByteArray& name) {
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> reply(
        xcb_intern_atom_reply(
            connection,
            xcb_intern_atom(connection, 0, static_cast<uint16_t>(name.size()), name.constData()),
            nullptr),
        &free);
    return reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

}  // namespace

ContrastWatch::ContrastWatch(QObject* parent, const QDBusConnection& bus,
                             std::function<void(bool)> report)
    : QObject(parent), report_(std::move(report)) {
    // Comes before the bus check, so the X theme counts even without a session bus. It may already
    // call report_, which must therefore be ready to run before the constructor returns.
    WatchXsettings();
    QDBusConnection session = bus;
    if (!session.isConnected()) {
        return;
    }
    // From any sender: with the service named, QtDBus would ask for its owner
    // with a blocking call.
    session.connect(QString(), kPortalPath, kSettings, QStringLiteral("SettingChanged"), this,
                    SLOT(SettingChanged(QDBusMessage)));
    // Asked after the signal is connected, so that a change between the two is not missed.
    QDBusMessage readAll = QDBusMessage::createMethodCall(kPortalService, kPortalPath, kSettings,
                                                          QStringLiteral("ReadAll"));
    readAll << QStringList{kAppearance, kGnomeAccessibility, kGnomeInterface, kKdeGeneral};
    // A desktop without a running portal has nothing to say; none is started for it.
    readAll.setAutoStartService(false);
    // When the time runs out the call finishes with an error reply, which ReadPortal() ignores;
    // the same limit bounds the wait in AwaitFirstAnswer().
    firstRead_ = session.asyncCall(readAll, kFirstAnswerMs);
    auto* watcher = new QDBusPendingCallWatcher(*firstRead_, this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
        // If AwaitFirstAnswer() has taken the reply already, reading it again here could put old
        // values over those a later SettingChanged() brought.
        if (!firstReadTaken_) {
            firstReadTaken_ = true;
            ReadPortal(watcher->reply());
        }
        watcher->deleteLater();
    });
}

ContrastWatch::~ContrastWatch() {
    if (QCoreApplication::instance() != nullptr) {
        QCoreApplication::instance()->removeNativeEventFilter(this);
    }
}

void ContrastWatch::AwaitFirstAnswer() {
    if (!firstRead_ || firstReadTaken_) {
        return;
    }
    firstRead_->waitForFinished();
    firstReadTaken_ = true;
    ReadPortal(firstRead_->reply());
}

// An error or an empty reply leaves the settings as they were and reports nothing.
void ContrastWatch::ReadPortal(const QDBusMessage& reply) {
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        return;
    }
    // The answer is a map from each space to its own map of keys and values, read entry by entry
    // in the order it was sent.
    const auto spaces = reply.arguments().at(0).value<QDBusArgument>();
    if (spaces.currentType() != QDBusArgument::MapType) {
        return;
    }
    spaces.beginMap();
    while (!spaces.atEnd()) {
        QString space;
        QVariantMap values;
        spaces.beginMapEntry();
        spaces >> space >> values;
        spaces.endMapEntry();
        for (auto value = values.cbegin(); value != values.cend(); ++value) {
            Take(space, value.key(), value.value());
        }
    }
    spaces.endMap();
    // Once, after all the entries, so that no verdict is given on half an answer.
    Update();
}

void ContrastWatch::SettingChanged(const QDBusMessage& message) {
    const QList<QVariant> arguments = message.arguments();
    if (arguments.size() != 3) {
        return;
    }
    // The signal carries space, key and value; the value is wrapped in a D-Bus variant and is
    // unwrapped here, as Take() expects the plain one.
    Take(arguments.at(0).toString(), arguments.at(1).toString(),
         arguments.at(2).value<QDBusVariant>().variant());
    Update();
}

// Only stores; the caller follows with Update(). The signal is not filtered by space, so unrelated
// settings arrive here too and match no branch.
void ContrastWatch::Take(const QString& space, const QString& key, const QVariant& value) {
    if (space == kAppearance && key == QLatin1String("contrast")) {
        settings_.PortalContrast = value.toUInt();
    } else if (space == kGnomeAccessibility && key == QLatin1String("high-contrast")) {
        settings_.GnomeHighContrast = value.toBool();
    } else if (space == kGnomeInterface && key == QLatin1String("gtk-theme")) {
        settings_.GtkTheme = value.toString().toStdString();
    } else if (space == kKdeGeneral && key == QLatin1String("ColorScheme")) {
        settings_.KdeColorScheme = value.toString().toStdString();
    }
}

void ContrastWatch::WatchXsettings() {
    xcb_connection_t* connection = XConnection();
    if (connection == nullptr) {
        return;
    }
    // The settings of the first screen: one screen is all a desktop has today.
    const xcb_atom_t selectionAtom = Atom(connection, "_XSETTINGS_S0");
    settingsAtom_ = Atom(connection, "_XSETTINGS_SETTINGS");
    const std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&free)> owner(
        xcb_get_selection_owner_reply(connection,
                                      xcb_get_selection_owner(connection, selectionAtom), nullptr),
        &free);
    // Without an owner of the selection no settings manager is running: no filter is installed and
    // the theme name stays empty.
    if (owner == nullptr || owner->owner == XCB_WINDOW_NONE ||
        settingsAtom_ == xcb_atom_t{XCB_ATOM_NONE}) {
        return;
    }
    settingsWindow_ = owner->owner;
    // The manager announces every change by rewriting the property.
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    // Events are selected before the first reading, so a rewrite that follows the reading is still
    // announced.
    xcb_change_window_attributes(connection, settingsWindow_, XCB_CW_EVENT_MASK, &events);
    QCoreApplication::instance()->installNativeEventFilter(this);
    ReadXsettings();
}

void ContrastWatch::ReadXsettings() {
    xcb_connection_t* connection = XConnection();
    if (connection == nullptr || settingsWindow_ == 0) {
        return;
    }
    // A theme name is short; the whole property of a desktop is a few kilobytes.
    constexpr uint32_t kLongestProperty = 1 << 18;
    // The length is counted in units of four bytes: 262144 / 4 asks for at most 65536 units.
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> reply(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, settingsWindow_, settingsAtom_,
                                                settingsAtom_, 0, kLongestProperty / 4),
                               nullptr),
        &free);
    // Cleared first, so that a failed reading or a property that has gone does not leave the
    // former theme's name in force.
    settings_.XsettingsTheme.clear();
    if (reply != nullptr && reply->format == 8) {
        const auto* bytes = static_cast<const std::uint8_t*>(xcb_get_property_value(reply.get()));
        const auto length = static_cast<std::size_t>(xcb_get_property_value_length(reply.get()));
        settings_.XsettingsTheme =
            XsettingsString({bytes, length}, "Net/ThemeName").value_or(std::string());
    }
    Update();
}

bool ContrastWatch::nativeEventFilter(const QByteArray& eventType, void* message,
                                      qintptr* /*result*/) {
    if (eventType != "xcb_generic_event_t" || settingsWindow_ == 0) {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks an event sent by another client; masking it off lets 0x9C count as 0x1C,
    // the property notification, like one from the server.
    if ((event->response_type & 0x7F) == XCB_PROPERTY_NOTIFY) {
        const auto* changed = static_cast<const xcb_property_notify_event_t*>(message);
        if (changed->window == settingsWindow_ && changed->atom == settingsAtom_) {
            ReadXsettings();
        }
    }
    // False in every case: the filter only listens, and Qt must still handle the event.
    return false;
}

// Reports even when the verdict is the same as before, so the receiver has to bear repeats.
void ContrastWatch::Update() {
    report_(AsksForHighContrast(settings_));
}

}  // namespace forms
