#include "speech/screen_reader_watch.h"

#include <malloc.h>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QTimer>

namespace forms {
namespace {

const QString kBusService = QStringLiteral("org.a11y.Bus");
const QString kBusPath = QStringLiteral("/org/a11y/bus");
const QString kStatusInterface = QStringLiteral("org.a11y.Status");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
const QString kRegistryService = QStringLiteral("org.a11y.atspi.Registry");
const QString kRegistryPath = QStringLiteral("/org/a11y/atspi/registry");
const QString kRegistryInterface = QStringLiteral("org.a11y.atspi.Registry");
// The name under which Qt's accessibility bridge connects to the same bus:
// one connection reads and decodes each of the registry's signals once for both.
const QString kConnectionName = QStringLiteral("a11y");

std::vector<EventListener> ListenersOf(const QDBusMessage& reply) {
    std::vector<EventListener> listeners;
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        return listeners;
    }
    const auto array = reply.arguments().at(0).value<QDBusArgument>();
    array.beginArray();
    while (!array.atEnd()) {
        QString bus;
        QString event;
        array.beginStructure();
        array >> bus >> event;
        array.endStructure();
        listeners.push_back({bus.toStdString(), event.toStdString()});
    }
    array.endArray();
    return listeners;
}

}  // namespace

ScreenReaderWatch::ScreenReaderWatch(QObject* parent, std::function<void(bool)> report)
    : QObject(parent),
      report_(std::move(report)),
      registryBus_(QString()),
      listenerReads_([this](ListenerReads::Done done) { ReadListeners(std::move(done)); },
                     [this](const ListenerReads::Listeners& listeners) {
                         listeners_ = listeners;
                         Update();
                         ReleaseAfterStorm();
                     }) {
    QDBusConnection session = QDBusConnection::sessionBus();
    if (!session.isConnected()) {
        return;
    }
    // From any sender: with the service named, QtDBus would ask for its owner
    // with a blocking call, and warn when the service starts meanwhile. A
    // change is read back from the service itself.
    session.connect(QString(), kBusPath, kProperties, QStringLiteral("PropertiesChanged"), this,
                    SLOT(StatusChanged(QDBusMessage)));
    ReadStatus();
    const QDBusMessage getAddress = QDBusMessage::createMethodCall(
        kBusService, kBusPath, kBusService, QStringLiteral("GetAddress"));
    OnReply(session.asyncCall(getAddress), [this](const QDBusMessage& reply) {
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
            ConnectRegistry(reply.arguments().at(0).toString());
        }
    });
}

void ScreenReaderWatch::ReadStatus() {
    QDBusMessage get =
        QDBusMessage::createMethodCall(kBusService, kBusPath, kProperties, QStringLiteral("Get"));
    get << kStatusInterface << QStringLiteral("ScreenReaderEnabled");
    OnReply(QDBusConnection::sessionBus().asyncCall(get), [this](const QDBusMessage& reply) {
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
            screenReaderEnabled_ = reply.arguments().at(0).value<QDBusVariant>().variant().toBool();
            Update();
        }
    });
}

void ScreenReaderWatch::StatusChanged(const QDBusMessage& message) {
    if (!message.arguments().isEmpty() &&
        message.arguments().at(0).toString() == kStatusInterface) {
        ReadStatus();
    }
}

void ScreenReaderWatch::ConnectRegistry(const QString& address) {
    registryBus_ = QDBusConnection::connectToBus(address, kConnectionName);
    if (!registryBus_.isConnected()) {
        return;
    }
    // The signals' arguments differ between registry versions; any change
    // is read back whole.
    for (const char* signal : {"EventListenerRegistered", "EventListenerDeregistered"}) {
        registryBus_.connect(kRegistryService, kRegistryPath, kRegistryInterface,
                             QString::fromLatin1(signal), this,
                             SLOT(ListenersChanged(QDBusMessage)));
    }
    listenerReads_.Changed();
}

void ScreenReaderWatch::ListenersChanged(const QDBusMessage& /*message*/) {
    ++changesSinceRead_;
    listenerReads_.Changed();
}

void ScreenReaderWatch::ReleaseAfterStorm() {
    // A storm of signals queues tens of megabytes of messages; once they are
    // handled, the allocator keeps the freed pages unless asked to let them go.
    constexpr int kStorm = 100;
    if (changesSinceRead_ > kStorm) {
        malloc_trim(0);
    }
    changesSinceRead_ = 0;
}

void ScreenReaderWatch::ReadListeners(ListenerReads::Done done) {
    // A moment's wait lets a storm's changes gather, and leaves the registry to
    // the storm's own calls meanwhile.
    constexpr int kGatherMs = 50;
    QTimer::singleShot(kGatherMs, this, [this, done = std::move(done)]() mutable {
        const QDBusMessage call =
            QDBusMessage::createMethodCall(kRegistryService, kRegistryPath, kRegistryInterface,
                                           QStringLiteral("GetRegisteredEvents"));
        OnReply(registryBus_.asyncCall(call), [done = std::move(done)](const QDBusMessage& reply) {
            if (reply.type() == QDBusMessage::ReplyMessage) {
                done(ListenersOf(reply));
            } else {
                done(std::nullopt);
            }
        });
    });
}

void ScreenReaderWatch::OnReply(const QDBusPendingCall& call,
                                std::function<void(const QDBusMessage&)> handler) {
    auto* watcher = new QDBusPendingCallWatcher(call, this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [watcher, handler = std::move(handler)] {
                handler(watcher->reply());
                watcher->deleteLater();
            });
}

void ScreenReaderWatch::Update() {
    report_(ScreenReaderListens(screenReaderEnabled_, listeners_,
                                registryBus_.baseService().toStdString()));
}

}  // namespace forms
