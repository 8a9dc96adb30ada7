/*
 * Runs the quiz inside a test process and provides the steps and readings that drive it. The
 * constructor creates the application, then the forms, then watches each form's window for Show
 * and Hide events. Run plays a script inside the event loop, while the event filter records window
 * counts and the result's first texts. The free functions work on the global forms, so they need a
 * living VoltquizRun.
 */
#include "voltquiz_run.h"

#include <gtest/gtest.h>

#include <QEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWindow>
#include <algorithm>

#include "forms/application.h"
#include "forms/testing.h"
#include "voltquiz/windows/form1.h"
#include "voltquiz/windows/form3.h"
#include "voltquiz/windows/form4.h"
#include "voltquiz/windows/pages_dlg.h"
#include "voltquiz/windows/voltquiz_forms.h"

namespace {

// An array rather than a literal, because argv needs a writable char*.
char kProgramFile[] = "voltquiz";

}  // namespace

VoltquizRun::VoltquizRun() : argv_{kProgramFile, nullptr} {
    application_ = std::make_unique<TApplication>(argc_, argv_.data(), kVoltquizOptions);
    CreateVoltquizForms();
    // Installed before the loop runs, so the start window's first showing is counted too.
    for (const auto& form : Application->Forms()) {
        form->Widget()->installEventFilter(this);
    }
}

VoltquizRun::~VoltquizRun() {
    // Removed first, so that hiding windows during teardown adds nothing to the records. The
    // application is then destroyed explicitly, while the vectors declared after it still exist.
    for (const auto& form : Application->Forms()) {
        form->Widget()->removeEventFilter(this);
    }
    application_.reset();
}

bool VoltquizRun::Run(const std::function<void()>& pupil) {
    bool endedByPupil = false;
    const bool loopEnded = forms::testing::RunLoop([&] {
        pupil();
        forms::testing::Settle();
        // Read before the forced Terminate below, so a program ended by this function still makes
        // Run return false.
        endedByPupil = Application->Terminated();
        if (!endedByPupil) {
            ADD_FAILURE() << "the program still runs after the pupil's last step";
            Application->Terminate();
        }
    });
    return loopEnded && endedByPupil;
}

// Counted from the events, not from the visible flags, so the order of a handler's
// Show and Hide calls is what is recorded.
bool VoltquizRun::eventFilter(QObject* watched, QEvent* event) {
    // A repeated Show for a listed window is ignored, as is a Hide for an unlisted one, so each
    // record differs from the last by one: Show, Show, Hide of one window gives 1, 0.
    if (event->type() == QEvent::Show && std::find(visibleWindows_.begin(), visibleWindows_.end(),
                                                   watched) == visibleWindows_.end()) {
        visibleWindows_.push_back(watched);
        visibleCounts_.push_back(static_cast<int>(visibleWindows_.size()));
        // Only the first showing is kept: ResultLabels returns six entries, so the list is never
        // empty afterwards.
        if (watched == Form3->Widget() && resultLabelsWhenShown_.empty()) {
            resultLabelsWhenShown_ = ResultLabels();
        }
    } else if (event->type() == QEvent::Hide) {
        const auto at = std::find(visibleWindows_.begin(), visibleWindows_.end(), watched);
        if (at != visibleWindows_.end()) {
            visibleWindows_.erase(at);
            visibleCounts_.push_back(static_cast<int>(visibleWindows_.size()));
        }
    }
    // The filter only watches; false lets the window handle the event as usual.
    return false;
}

std::vector<std::string> VisibleForms() {
    std::vector<std::string> names;
    for (const auto& form : Application->Forms()) {
        if (form->Visible()) {
            names.push_back(form->Name());
        }
    }
    return names;
}

void ClickTab(TPageControl* pages, int index) {
    // The cast is unchecked, so the page control's widget has to be a QTabWidget. The index counts
    // from 0.
    QTabBar* tabs = static_cast<QTabWidget*>(pages->Widget())->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(index).center());
    forms::testing::Settle();
}

// The window system's close request, the path of the title bar's close box.
void PressCloseBox(TForm* form) {
    QWindow* window = form->Widget()->windowHandle();
    ASSERT_NE(window, nullptr) << form->Name() << " was never shown";
    ASSERT_TRUE(form->Visible()) << form->Name() << " is not shown";
    window->close();
    forms::testing::Settle();
}

// Each step goes only where the one before it led.
void BeginTest(const std::string& name) {
    ASSERT_NO_FATAL_FAILURE(forms::testing::Click(Form1->Button1->Widget()));
    // Typing goes to the focused widget, so it relies on the name field having the focus once
    // Form4 opens.
    ASSERT_NO_FATAL_FAILURE(forms::testing::Type(QString::fromStdString(name)));
    ASSERT_NO_FATAL_FAILURE(forms::testing::Click(Form4->Button1->Widget()));
}

std::vector<TRadioGroup*> GroupsInPageOrder() {
    // Index 1 holds RadioGroup4, and groups 2 and 3 follow at indexes 2 and 3; from index 4 on,
    // number and page agree.
    return {PagesDlg->RadioGroup1, PagesDlg->RadioGroup4, PagesDlg->RadioGroup2,
            PagesDlg->RadioGroup3, PagesDlg->RadioGroup5, PagesDlg->RadioGroup6,
            PagesDlg->RadioGroup7, PagesDlg->RadioGroup8, PagesDlg->RadioGroup9,
            PagesDlg->RadioGroup10};
}

std::vector<TButton*> PageButtons() {
    return {PagesDlg->Button1, PagesDlg->Button2, PagesDlg->Button3, PagesDlg->Button4,
            PagesDlg->Button5, PagesDlg->Button6, PagesDlg->Button7, PagesDlg->Button8,
            PagesDlg->Button9, PagesDlg->Button10};
}

std::vector<std::string> ResultLabels() {
    std::vector<std::string> texts;
    for (TLabel* label : {Form3->Label1, Form3->Label2, Form3->Label3, Form3->Label4, Form3->Label5,
                          Form3->Label6}) {
        texts.push_back(label->Caption());
    }
    return texts;
}

void ExpectAWindowUntilTheEnd(const std::vector<int>& visibleCounts) {
    ASSERT_FALSE(visibleCounts.empty());
    // Opening the next window before hiding the old one records 1, 2, 1 and passes; hiding first
    // records 1, 0, 1 and fails at step 1. The last count is left out because it has to be 0.
    for (std::size_t step = 0; step + 1 < visibleCounts.size(); ++step) {
        EXPECT_GE(visibleCounts[step], 1) << "no window visible after step " << step;
    }
    EXPECT_EQ(visibleCounts.back(), 0);
}
