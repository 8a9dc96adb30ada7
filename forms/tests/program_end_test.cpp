#include <gtest/gtest.h>
#include <QTimer>
#include <QWidget>

#include "forms/testing.h"
#include "test_window.h"

using forms::testing::RunLoop;

TEST(ProgramEnd, ClosingTheMainWindowEndsTheLoop) {
    TestApplication app;
    TTestForm* main = nullptr;
    TTestForm* other = nullptr;
    app.app.CreateForm(main);
    app.app.CreateForm(other);
    EXPECT_EQ(app.app.MainForm(), main);
    EXPECT_TRUE(RunLoop([&] {
        other->Show();
        main->Close();
    }));
}

TEST(ProgramEnd, ClosingAnotherWindowOnlyHidesIt) {
    TestApplication app;
    TTestForm* main = nullptr;
    TTestForm* other = nullptr;
    app.app.CreateForm(main);
    app.app.CreateForm(other);
    bool stillRunning = false;
    EXPECT_TRUE(RunLoop([&] {
        other->Show();
        other->Widget()->close();  // the close box
        QTimer::singleShot(50, [&] {
            stillRunning = !other->Visible() && main->Visible();
            main->Close();
        });
    }));
    EXPECT_TRUE(stillRunning);
}

TEST(ProgramEnd, WithTheSwitchTheProgramEndsWhenNoWindowIsVisible) {
    TestApplication app({.EndWhenNoWindowVisible = true});
    TTestForm* main = nullptr;
    TTestForm* other = nullptr;
    app.app.CreateForm(main);
    app.app.CreateForm(other);
    int visibleAfterSwap = 0;
    EXPECT_TRUE(RunLoop([&] {
        // Show the next before hiding the current: the program goes on.
        other->Show();
        main->Hide();
        QTimer::singleShot(50, [&] {
            visibleAfterSwap = other->Visible() + main->Visible();
            other->Widget()->close();
        });
    }));
    EXPECT_EQ(visibleAfterSwap, 1);
}

TEST(ProgramEnd, TheLoopDoesNotStartWhenTerminatedBeforeRun) {
    TestApplication app;
    TTestForm* main = nullptr;
    app.app.CreateForm(main);
    app.app.Terminate();
    EXPECT_TRUE(RunLoop([] {}, 2000));
}
