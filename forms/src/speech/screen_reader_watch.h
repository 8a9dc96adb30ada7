#pragma once
#include <QDBusConnection>
#include <QObject>
#include <vector>

#include "speech/listener_reads.h"
#include "speech/screen_reader.h"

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
    explicit ScreenReaderWatch(QObject* parent);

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

    QDBusConnection registryBus_;
    bool screenReaderEnabled_ = false;
    std::vector<EventListener> listeners_;
    ListenerReads listenerReads_;
    int changesSinceRead_ = 0;
};

}  // namespace forms
