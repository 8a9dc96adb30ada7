/*
 * Gives each test its own application and forms, and tears them down afterwards. The pupil's steps
 * run inside the event loop through ExpectProgramEndsBy, while the event filter notes how many
 * windows are visible after each change and what the result window said when first shown. Tests
 * read these records once the loop has ended.
 */
#include "voltquiz_test.h"

#include <gtest/gtest.h>

#include <QEvent>
#include <QWidget>
#include <algorithm>

#include "forms/application.h"
#include "forms/testing.h"
#include "pupil.h"
#include "voltquiz/windows/form3.h"
#include "voltquiz/windows/voltquiz_forms.h"

namespace {

char kProgramFile[] = "voltquiz";

}  // namespace

VoltquizTest::VoltquizTest() : argv_{kProgramFile, nullptr} {
    // The application has to exist before the forms, and the forms before their widgets can be
    // watched.
    application_ = std::make_unique<TApplication>(argc_, argv_.data(), kVoltquizOptions);
    CreateVoltquizForms();
    for (const auto& form : Application->Forms()) {
        form->Widget()->installEventFilter(this);
    }
}

VoltquizTest::~VoltquizTest() {
    // The forms are reached through the application, so the filters come off before it is
    // destroyed.
    for (const auto& form : Application->Forms()) {
        form->Widget()->removeEventFilter(this);
    }
    application_.reset();
}

void VoltquizTest::ExpectProgramEndsBy(const std::function<void()>& pupilActs) {
    forms::testing::RunLoop([&] {
        pupilActs();
        forms::testing::Settle();
        // Settling first gives a close that is still being processed the chance to end the
        // program.
        if (!Application->Terminated()) {
            ADD_FAILURE() << "the program did not end: " << forms::testing::WhatStillShows();
            Application->Terminate();
        }
    });
}

// Counted from the events, not from the visible flags, so the order of a handler's
// Show and Hide calls is what is recorded.
bool VoltquizTest::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && std::find(visibleWindows_.begin(), visibleWindows_.end(),
                                                   watched) == visibleWindows_.end()) {
        visibleWindows_.push_back(watched);
        visibleCounts_.push_back(static_cast<int>(visibleWindows_.size()));
        // Taken during the Show event itself, so texts set after showing are not in the record.
        if (watched == Form3->Widget() && resultLabelsWhenShown_.empty()) {
            resultLabelsWhenShown_ = pupil::ResultLabels();
        }
    } else if (event->type() == QEvent::Hide) {
        const auto at = std::find(visibleWindows_.begin(), visibleWindows_.end(), watched);
        if (at != visibleWindows_.end()) {
            visibleWindows_.erase(at);
            visibleCounts_.push_back(static_cast<int>(visibleWindows_.size()));
        }
    }
    return false;
}
