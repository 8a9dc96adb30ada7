// The desktop's request read from a stand-in desktop portal on a private
// session bus: its first answer, and its change signals while the program runs.
#include <gtest/gtest.h>

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QProcess>
#include <QTest>
#include <QThread>
#include <atomic>
#include <optional>

#include "contrast/contrast_watch.h"

namespace {

const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kSettings = QStringLiteral("org.freedesktop.portal.Settings");

// Answers ReadAll with the appearance's contrast as it stands.
class StandInPortal : public QDBusVirtualObject {
public:
    // Atomic, because the test's thread writes it while the portal's thread may be reading it for
    // an answer.
    std::atomic<std::uint32_t> Contrast = 0;
    QString introspect(const QString& /*path*/) const override { return {}; }
    // Returning false leaves any other call for QtDBus to answer as not handled.
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.interface() != kSettings || message.member() != QLatin1String("ReadAll")) {
            return false;
        }
        // The reply is a map from a namespace to its own map of keys and variants. The types given
        // to beginMap fix the signature that the caller sees.
        QDBusArgument spaces;
        spaces.beginMap(QMetaType::fromType<QString>(), QMetaType::fromType<QVariantMap>());
        spaces.beginMapEntry();
        spaces << QStringLiteral("org.freedesktop.appearance")
               << QVariantMap{{QStringLiteral("contrast"), QVariant::fromValue(Contrast.load())}};
        spaces.endMapEntry();
        spaces.endMap();
        return connection.send(message.createReply(QVariant::fromValue(spaces)));
    }
};

class ContrastWatchTest : public ::testing::Test {
protected:
    // A failed ASSERT here skips the test's body, but TearDown still runs, so that has to cope
    // with a fixture only partly set up.
    void SetUp() override {
        // Without forking, the daemon remains the process that QProcess holds, and killing it in
        // TearDown ends the bus.
        daemon_.start(QStringLiteral("dbus-daemon"),
                      {QStringLiteral("--session"), QStringLiteral("--nofork"),
                       QStringLiteral("--print-address")});
        ASSERT_TRUE(daemon_.waitForStarted(5000)) << "dbus-daemon cannot be started";
        ASSERT_TRUE(daemon_.waitForReadyRead(5000)) << "dbus-daemon gave no address";
        address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
        portalBus_ = QDBusConnection::connectToBus(address_, QStringLiteral("stand-in portal"));
        ASSERT_TRUE(portalBus_.isConnected());
        ASSERT_TRUE(portalBus_.registerService(QStringLiteral("org.freedesktop.portal.Desktop")));
        // Answering from a thread of its own, as a portal answers from its own
        // process, while the program waits for it.
        portalThread_.start();
        portal_.moveToThread(&portalThread_);
        ASSERT_TRUE(portalBus_.registerVirtualObject(kPath, &portal_));
    }
    // Both connection names have to be given up, since connectToBus returns the existing
    // connection for a name in use, and the next test needs one to its own daemon. The thread has
    // to end before the members go: destroying a running QThread aborts the program.
    void TearDown() override {
        QDBusConnection::disconnectFromBus(QStringLiteral("stand-in portal"));
        QDBusConnection::disconnectFromBus(QStringLiteral("program"));
        portalThread_.quit();
        portalThread_.wait();
        daemon_.kill();
        daemon_.waitForFinished();
    }
    QDBusConnection ProgramBus() {
        return QDBusConnection::connectToBus(address_, QStringLiteral("program"));
    }
    // The value is stored before the signal goes out, so a ReadAll sent in reply to the signal
    // already finds it.
    void Change(std::uint32_t contrast) {
        portal_.Contrast = contrast;
        QDBusMessage changed =
            QDBusMessage::createSignal(kPath, kSettings, QStringLiteral("SettingChanged"));
        // The QDBusVariant makes the third argument a variant on the wire; the bare number would
        // go out as a plain unsigned integer.
        changed << QStringLiteral("org.freedesktop.appearance") << QStringLiteral("contrast")
                << QVariant::fromValue(QDBusVariant(QVariant::fromValue(contrast)));
        portalBus_.send(changed);
    }

    StandInPortal portal_;

private:
    QThread portalThread_;
    QProcess daemon_;
    QString address_;
    // QDBusConnection has no default constructor; SetUp assigns the connection that is used.
    QDBusConnection portalBus_{QString()};
};

TEST_F(ContrastWatchTest, TakesThePortalsFirstAnswerAndFollowsItsChanges) {
    portal_.Contrast = 1;
    // Stays empty until the watch reports, and is declared before the watch because the callback
    // refers to it.
    std::optional<bool> reported;
    forms::ContrastWatch watch(nullptr, ProgramBus(),
                               [&](bool requested) { reported = requested; });
    watch.AwaitFirstAnswer();
    EXPECT_EQ(reported, std::optional<bool>(true)) << "the first answer asked for high contrast";
    Change(0);
    // Waiting runs the event loop, which the signal needs to arrive. An empty optional does not
    // equal false, so only a real report ends the wait early.
    EXPECT_TRUE(QTest::qWaitFor([&] { return reported == false; }, 5000))
        << "the portal stopped asking, the program did not follow";
    Change(1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return reported == true; }, 5000))
        << "the portal asked again, the program did not follow";
}

TEST_F(ContrastWatchTest, WithoutAPortalNothingIsAskedAndNoneIsStarted) {
    QDBusConnection::disconnectFromBus(QStringLiteral("stand-in portal"));
    std::optional<bool> reported;
    forms::ContrastWatch watch(nullptr, ProgramBus(),
                               [&](bool requested) { reported = requested; });
    watch.AwaitFirstAnswer();
    // No report at all passes as well as a report of false.
    EXPECT_NE(reported, std::optional<bool>(true));
}

}  // namespace
