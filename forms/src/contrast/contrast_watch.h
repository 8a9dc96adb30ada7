#pragma once
#include <QAbstractNativeEventFilter>
#include <QDBusConnection>
#include <QDBusPendingCall>
#include <QObject>
#include <functional>
#include <optional>

#include "contrast/contrast_request.h"

class QDBusMessage;

namespace forms {

// Reads what the desktop says of high contrast where each desktop says it:
// the desktop portal's settings on the session bus (its own appearance,
// GNOME's and KDE's settings) and the X settings manager's theme name; and
// follows both from their change signals. Nothing is read from files.
class ContrastWatch : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    // `report` is told the verdict after every change; `bus` is the session's.
    ContrastWatch(QObject* parent, const QDBusConnection& bus,
                  std::function<void(bool requested)> report);
    ~ContrastWatch() override;
    void AwaitFirstAnswer();
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private slots:
    void SettingChanged(const QDBusMessage& message);

private:
    void ReadPortal(const QDBusMessage& reply);
    void Take(const QString& space, const QString& key, const QVariant& value);
    void WatchXsettings();
    void ReadXsettings();
    void Update();

    std::function<void(bool)> report_;
    ContrastSettings settings_;
    std::optional<QDBusPendingCall> firstRead_;
    bool firstReadTaken_ = false;
    std::uint32_t settingsWindow_ = 0;
    std::uint32_t settingsAtom_ = 0;
};

}  // namespace forms
