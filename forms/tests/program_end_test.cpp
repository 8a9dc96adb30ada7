#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QAbstractEventDispatcher>
#include <QTimer>
#include <QWidget>
#include <QWindow>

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

namespace {

// What X tells the program when another program destroys one of its windows.
void DestroyFromOutside(TForm* form) {
    xcb_destroy_notify_event_t event{};
    event.response_type = XCB_DESTROY_NOTIFY;
    event.event = static_cast<xcb_window_t>(form->Widget()->winId());
    event.window = event.event;
    QAbstractEventDispatcher::instance()->filterNativeEvent("xcb_generic_event_t", &event, nullptr);
}

}  // namespace

TEST(ProgramEnd, AMainWindowDestroyedByAnotherProgramEndsTheProgramAsClosingWould) {
    TestApplication app;
    TTestForm* main = nullptr;
    app.app.CreateForm(main);
    EXPECT_TRUE(RunLoop([&] {
        main->Show();
        DestroyFromOutside(main);
    }));
}

TEST(ProgramEnd, AnotherDestroyedWindowIsClosedAndCanBeShownAgain) {
    for (const bool endWhenNoneVisible : {false, true}) {
        TestApplication app({.EndWhenNoWindowVisible = endWhenNoneVisible});
        TTestForm* main = nullptr;
        TTestForm* other = nullptr;
        app.app.CreateForm(main);
        app.app.CreateForm(other);
        bool shownAgain = false;
        const bool ended = RunLoop(
            [&] {
                other->Show();
                main->Hide();
                DestroyFromOutside(other);
                // Only reached while the program goes on.
                QTimer::singleShot(50, main->Widget(), [&] {
                    other->Show();
                    shownAgain = other->Visible() && other->Widget()->windowHandle() != nullptr;
                    main->Close();
                });
            },
            2000);
        EXPECT_TRUE(ended) << endWhenNoneVisible;
        EXPECT_EQ(shownAgain, !endWhenNoneVisible)
            << "with nothing left visible the switch ends the program; without it the window "
               "comes back";
    }
}

TEST(ProgramEnd, AWindowThePlatformDidNotShowDoesNotEndTheProgram) {
    TestApplication app({.EndWhenNoWindowVisible = true});
    TTestForm* main = nullptr;
    TTestForm* other = nullptr;
    app.app.CreateForm(main);
    app.app.CreateForm(other);
    bool stillRunning = false;
    EXPECT_TRUE(RunLoop([&] {
        main->Show();
        other->Show();
        other->Widget()->hide();  // as if the showing failed
        main->Hide();
        QTimer::singleShot(50, main->Widget(), [&] {
            stillRunning = true;
            other->Close();
        });
    }));
    EXPECT_TRUE(stillRunning);
}
