// A storm on the accessibility registry: registers and deregisters an event listener
// COUNT times, as fast as the registry answers, as a misbehaving client would.
//   listener_storm COUNT [focus|none]
// With "focus" it then keeps a focus listener registered, so that a program watching
// the registry must end the storm believing a screen reader runs; it stays connected
// until killed. Prints the storm's length. Needs the session and accessibility buses.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QElapsedTimer>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <deque>

namespace {

const QString kRegistry = QStringLiteral("org.a11y.atspi.Registry");
const QString kPath = QStringLiteral("/org/a11y/atspi/registry");
const QString kEvent = QStringLiteral("object:state-changed:focused");

QDBusMessage Call(const QString& method) {
    QDBusMessage call = QDBusMessage::createMethodCall(kRegistry, kPath, kRegistry, method);
    if (method == QLatin1String("RegisterEvent")) {
        call << kEvent << QStringList() << QString();
    } else {
        call << kEvent;
    }
    return call;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const int count = argc > 1 ? std::atoi(argv[1]) : 10'000;
    const bool keepFocus = argc > 2 && QLatin1String(argv[2]) == QLatin1String("focus");

    const QDBusMessage getAddress = QDBusMessage::createMethodCall(
        QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
        QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress"));
    const QDBusMessage address = QDBusConnection::sessionBus().call(getAddress);
    if (address.type() != QDBusMessage::ReplyMessage || address.arguments().isEmpty()) {
        std::fprintf(stderr, "listener_storm: no accessibility bus\n");
        return 2;
    }
    QDBusConnection bus = QDBusConnection::connectToBus(address.arguments().at(0).toString(),
                                                        QStringLiteral("storm"));
    if (!bus.isConnected()) {
        std::fprintf(stderr, "listener_storm: cannot connect to the accessibility bus\n");
        return 2;
    }

    // A window of calls in flight keeps the registry busy without queueing the lot.
    constexpr std::size_t kInFlight = 64;
    std::deque<QDBusPendingCall> calls;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < count; ++i) {
        for (const char* method : {"RegisterEvent", "DeregisterEvent"}) {
            calls.push_back(bus.asyncCall(Call(QString::fromLatin1(method))));
            if (calls.size() >= kInFlight) {
                calls.front().waitForFinished();
                calls.pop_front();
            }
        }
    }
    for (QDBusPendingCall& call : calls) {
        call.waitForFinished();
    }
    std::printf("storm of %d registrations: %lld ms\n", count,
                static_cast<long long>(clock.elapsed()));
    std::fflush(stdout);
    if (!keepFocus) {
        return 0;
    }
    bus.call(Call(QStringLiteral("RegisterEvent")));
    return application.exec();
}
