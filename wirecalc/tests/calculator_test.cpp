/*
 * Starts and stops a whole calculator around each test. SetUp builds the application before its
 * forms, as main does; the pupil's steps then act from inside the running loop, once the window is
 * active. TearDown destroys the application and checks that no window is still visible.
 */
#include "calculator_test.h"

#include <QApplication>
#include <QTest>

#include "forms/testing.h"
#include "wirecalc/windows/form1.h"
#include "wirecalc/windows/wirecalc_forms.h"

namespace {

constexpr int kProgramEndWaitMs = 3000;

void ActOnceActive(const std::function<void()>& pupilActs) {
    if (QTest::qWaitForWindowActive(Form1->Widget())) {
        pupilActs();
    } else {
        ADD_FAILURE() << "the calculator window did not become active";
    }
}

}  // namespace

void CalculatorTest::SetUp() {
    application_ = std::make_unique<TApplication>(argc_, argv_, kWirecalcOptions);
    CreateWirecalcForms();
}

void CalculatorTest::TearDown() {
    application_.reset();
    forms::testing::Settle();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        EXPECT_FALSE(window->isVisible()) << "left over: " << window->windowTitle().toStdString();
    }
}

void CalculatorTest::RunProgram(const std::function<void()>& pupilActs) {
    EXPECT_TRUE(forms::testing::RunLoop([&] {
        ActOnceActive(pupilActs);
        // Checked before Terminate, which would otherwise hide that the pupil's steps had already
        // ended the program.
        EXPECT_FALSE(Application->Terminated()) << "the program ended on its own";
        Application->Terminate();
    }));
}

void CalculatorTest::ExpectProgramEndsBy(const std::function<void()>& pupilActs) {
    forms::testing::RunLoop([&] { ActOnceActive(pupilActs); }, kProgramEndWaitMs);
}
