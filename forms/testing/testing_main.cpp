#include <gtest/gtest.h>
#include <QApplication>
#include <QtGlobal>

#include "forms/testing.h"
#include "test_support/crash_report.h"

namespace {

QtMessageHandler qtHandler = nullptr;

// The offscreen platform warns of every window feature it lacks (raising,
// size hints): no news to a headless test, and it buried the tests' own output.
void DropPlatformNotices(QtMsgType type, const QMessageLogContext& context,
                         const QString& message) {
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support"))) {
        return;
    }
    qtHandler(type, context, message);
}

// Each test's report of a program that did not end names that test's steps only.
class StepReset : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo& /*test*/) override { forms::testing::NoteStep({}); }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    test_support::InstallCrashReport();
    ::testing::UnitTest::GetInstance()->listeners().Append(new StepReset);
    // Window tests are headless unless told otherwise, also when CTest lists
    // them at build time without the tests' environment.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication platform(argc, argv);
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        qtHandler = qInstallMessageHandler(DropPlatformNotices);
    }
    return RUN_ALL_TESTS();
}
