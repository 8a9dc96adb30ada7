#pragma once
#include <QDBusConnection>
#include <QObject>
#include <functional>
#include <vector>

#include "speech/event_listeners.h"
#include "speech/listener_reads.h"

class QDBusMessage;
class QDBusPendingCall;

namespace forms {

// Follows the desktop's screen-reader setting on the session bus and the
// event listeners of the accessibility registry, and sets ScreenReader from
// them. Every call is asynchronous, so a missing bus costs the start-up nothing,
// and the registry is read one call at a time, whatever storm of changes it signals.
class ScreenReaderWatch : public QObject {
    Q_OBJECT
public:
    // `report` is told the verdict after every change.
    ScreenReaderWatch(QObject* parent, std::function<void(bool running)> report);

private slots:
    void StatusChanged(const QDBusMessage& message);
    void ListenersChanged(const QDBusMessage& message);

private:
    void ReadStatus();
    void ConnectRegistry(const QString& address);
    void ReadListeners(ListenerReads::Done done);
    void OnReply(const QDBusPendingCall& call, std::function<void(const QDBusMessage&)> handler);
    void Update();
    void ReleaseAfterStorm();

    std::function<void(bool)> report_;
    QDBusConnection registryBus_;
    bool screenReaderEnabled_ = false;
    std::vector<EventListener> listeners_;
    ListenerReads listenerReads_;
    int changesSinceRead_ = 0;
};

}  // namespace forms
