/*
 * Checks what ends the event loop and what leaves it running: closing, hiding or destroying
 * windows, with and without EndWhenNoWindowVisible, and an early Terminate. A test builds the
 * application and its forms, then hands RunLoop a body that acts on them, and a true result stands
 * for a loop that ended. Where the program has to go on, a 50 ms timer set in the body records a
 * flag and then closes the last window, and the flag is read after the loop.
 */
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QAbstractEventDispatcher>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "forms/testing.h"
#include "test_window.h"

using forms::testing::RunLoop;

namespace {

// A program of two windows, the first made its main window.
struct TwoWindows {
    // The order of the two calls matters: the form created first becomes MainForm(), so swapping
    // them would make `other` the main window. CreateForm fills the pointer it is given, and
    // nothing here deletes the forms.
    explicit TwoWindows(ApplicationOptions options = {}) : app(options) {
        app.app.CreateForm(main);
        app.app.CreateForm(other);
    }
    TestApplication app;
    TTestForm* main = nullptr;
    TTestForm* other = nullptr;
};

}  // namespace

TEST(ProgramEnd, ClosingTheMainWindowEndsTheLoop) {
    TwoWindows program;
    EXPECT_EQ(program.app.app.MainForm(), program.main);
    EXPECT_TRUE(RunLoop([&] {
        // A second window stays on screen, so the loop has to end because of the main window and
        // not because nothing is visible.
        program.other->Show();
        program.main->Close();
    }));
}

TEST(ProgramEnd, ClosingAnotherWindowOnlyHidesIt) {
    TwoWindows program;
    bool stillRunning = false;
    EXPECT_TRUE(RunLoop([&] {
        program.other->Show();
        program.other->Widget()->close();  // the close box
        // Looks a little later, when the loop has had time to act on the close. Had the close
        // ended the program, the flag would still be false after the loop.
        QTimer::singleShot(50, [&] {
            stillRunning = !program.other->Visible() && program.main->Visible();
            program.main->Close();
        });
    }));
    EXPECT_TRUE(stillRunning);
}

TEST(ProgramEnd, WithTheSwitchTheProgramEndsWhenNoWindowIsVisible) {
    TwoWindows program({.EndWhenNoWindowVisible = true});
    int visibleAfterSwap = 0;
    EXPECT_TRUE(RunLoop([&] {
        // Show the next before hiding the current: the program goes on.
        program.other->Show();
        program.main->Hide();
        QTimer::singleShot(50, [&] {
            // Adds two bools: 1 means exactly one window is visible after the swap.
            visibleAfterSwap = program.other->Visible() + program.main->Visible();
            program.other->Widget()->close();
        });
    }));
    EXPECT_EQ(visibleAfterSwap, 1);
}

TEST(ProgramEnd, TheLoopDoesNotStartWhenTerminatedBeforeRun) {
    TestApplication app;
    TTestForm* main = nullptr;
    app.app.CreateForm(main);
    // The body given to RunLoop below is empty, so this earlier request is the one thing in the
    // test that can end the loop.
    app.app.Terminate();
    EXPECT_TRUE(RunLoop([] {}, 2000));
}

namespace {

// What X tells the program when another program destroys one of its windows.
void DestroyFromOutside(TForm* form) {
    // The event is made by hand and given straight to the native event filters. The X server
    // destroys nothing, so what is tested is the program's answer to the news.
    xcb_destroy_notify_event_t event{};
    event.response_type = XCB_DESTROY_NOTIFY;
    // winId() would create a native window for a widget without one, so callers show the form
    // first.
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
        TwoWindows program({.EndWhenNoWindowVisible = endWhenNoneVisible});
        bool shownAgain = false;
        const bool ended = RunLoop(
            [&] {
                program.other->Show();
                program.main->Hide();
                // The main window is already hidden, so this takes away the last visible one. With
                // the switch on, the timer below must not get to run; its context is the main
                // window's widget, and Qt drops the call if that widget is gone.
                DestroyFromOutside(program.other);
                // Only reached while the program goes on.
                QTimer::singleShot(50, program.main->Widget(), [&] {
                    program.other->Show();
                    shownAgain = program.other->Visible() &&
                                 program.other->Widget()->windowHandle() != nullptr;
                    program.main->Close();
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
    TwoWindows program({.EndWhenNoWindowVisible = true});
    bool stillRunning = false;
    EXPECT_TRUE(RunLoop([&] {
        program.main->Show();
        program.other->Show();
        program.other->Widget()->hide();  // as if the showing failed
        // Now nothing is on screen and the switch is on, yet the timer must still fire: `other`
        // was asked to show and has not been closed through its form.
        program.main->Hide();
        QTimer::singleShot(50, program.main->Widget(), [&] {
            stillRunning = true;
            program.other->Close();
        });
    }));
    EXPECT_TRUE(stillRunning);
}
